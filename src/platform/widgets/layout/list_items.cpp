/*
 * Takes items into a list and lets them go again. Adopt attaches an item and records it in added_;
 * Drop returns one to the pool or destroys it, and leaves it to the caller to take it out of
 * added_ beforehand.
 */
#include "platform/widgets/layout/list_items.h"

namespace lantern {

void ItemPool::Discard(SceneObject& item) {
    item.SetActive(false);
    item.SetParent(nullptr);
    item.Destroy();
}

Ref<SceneObject> ItemList::Adopt(Ref<SceneObject> item, const std::optional<std::string>& name) {
    item->SetActive(true);
    if (name) item->name = *name;
    item->SetParent(Object(), Keep::LocalPose);
    item->SetLocalPosition(Vec3(0));
    item->SetLocalScale(Vec3(1));
    added_.push_back(item);
    return item;
}

void ItemList::Drop(const Ref<SceneObject>& item, bool intoPool) {
    if (!item) return;
    if (intoPool) {
        ItemPool::Instance().giveBack(item);
    } else if (!ItemPool::Instance().isControl(*item)) {
        ItemPool::Discard(*item);
    }
}

// An item's script runs when it goes back to the pool, and may add to this list.
void ItemList::DropAll(bool intoPool) {
    for (const auto& item : std::exchange(added_, {})) Drop(item, intoPool);
}

std::vector<Ref<SceneObject>> ItemList::ActiveChildren() const {
    std::vector<Ref<SceneObject>> children = Object().Children();
    std::erase_if(children, [](const auto& child) { return !child->IsActive(); });
    return children;
}

}  // namespace lantern
