/*
 * Keeps idle list items for reuse, in one queue for each template. Take hands out from the front
 * of a queue and Put files at its back, after parking the item under an inactive holder and
 * letting its script reset. The marker on each copy leads Put back to the right queue.
 */
#include "ui/grid_pool.h"

#include "base/log.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "ui/script/lua_plus_behaviour.h"

namespace lantern {
namespace {

Ref<SceneObject> NewItem(SceneObject& model) {
    const Ref<SceneObject> item = model.Copy();
    item->GetOrAdd<GUIPoolObj>()->keyObj = model;
    return item;
}

}  // namespace

REGISTER_COMPONENT(GUIPoolObj);

void GUIPoolObj::OnStart() {
    if (const auto lpb = Object().Get<LuaPlusBehaviour>()) lpd_ = lpb->GetFunction("InitInfo");
}

GridPool::GridPool() {
    holder_->KeepAcrossScenes();
    holder_->SetActive(false);
}

Ref<SceneObject> GridPool::Take(SceneObject& model) {
    for (auto& items = idle_.FindOrAdd(model); !items.empty();) {
        const Ref<SceneObject> oldest = items.front();
        items.pop_front();
        // References to destroyed items are false; they are dropped here as the search passes
        // them.
        if (oldest) return oldest;
    }
    return NewItem(model);
}

void GridPool::Put(SceneObject& item) {
    // Comes first, so a foreign object is refused before anything about it has changed.
    const auto marker = item.Require<GUIPoolObj>();
    const Ref<SceneObject> model = marker->keyObj;
    // Filed twice, one item would serve two lists.
    if (item.Parent() == holder_ && std::ranges::count(idle_.FindOrAdd(model), Ref(&item)) > 0) return;
    item.SetParent(holder_, Keep::LocalPose);
    for (const auto& drag : item.GetAllInChildren<DragScrollRelay>(Search::WithInactive)) drag->scrollView = nullptr;
    item.SetActive(false);
    // Runs before the item is filed, so a script that takes items cannot be given this one. An
    // error is logged and the item is filed all the same.
    Guarded("InitInfo", [&] { marker->Clear(); });
    idle_.FindOrAdd(model).emplace_back(item);  // looked up again, since the script may have filed other templates
}

void GridPool::Prepare(SceneObject& model, int count) {
    for (int i = 0; i < count; ++i) Put(*NewItem(model));
}

}  // namespace lantern
