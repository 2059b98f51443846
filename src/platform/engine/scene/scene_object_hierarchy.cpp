/*
 * Keeps the tree's links and answers searches in it. Link and Unlink change parent_, dormant_ and
 * the sibling list together, and SetParent wraps them with checks, the pose to keep and the
 * refresh of the active state. Roots have no parent and stand in the world's roots_, which
 * Siblings hides from the other methods.
 */
#include <algorithm>

#include "base/checked.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/world.h"

namespace lantern {

SceneObject& SceneObject::Root() {
    return parent_ ? parent_->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // A dormant object has a null parent just as a root has, so without the dormant_ test it could
    // not be made a root.
    if (dying_ || (!dormant_ && parent.Get() == parent_)) return;
    if (parent) parent->CheckNotDying();
    if (parent && parent->IsWithin(*this)) throw Error("{} cannot go under itself", Path());

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(parent.Get());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // At local scale one, WorldScale shows what the new parents contribute: a world scale of 6
        // under a parent scaled by 2 needs a local 3. An axis inherited as 0 gets 0, since the
        // quotient would not be finite and SetLocalScale would throw.
        SetLocalScale(Vec3(1));
        const Vec3 inherited = WorldScale();
        SetLocalScale(glm::mix(scale / inherited, Vec3(0), glm::equal(inherited, Vec3(0))));
    }
    RefreshActive();
}

void SceneObject::Link(SceneObject* parent) {
    parent_ = parent;
    dormant_ = false;
    Siblings().push_back(this);
    InvalidatePose();
}

void SceneObject::Unlink() {
    if (!dormant_) std::erase(Siblings(), this);
    parent_ = nullptr;
    dormant_ = true;
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    // A dormant object without a parent would get roots_ here without being in it, so callers look
    // at dormant_ first.
    return parent_ ? parent_->children_ : World::Instance().roots_;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return At(children_, index);
}

std::vector<Ref<SceneObject>> SceneObject::Tree(Search search) {
    std::vector<Ref<SceneObject>> tree;
    if (IsAlive()) CollectTree(tree, search);
    return tree;
}

void SceneObject::CollectTree(std::vector<Ref<SceneObject>>& tree, Search search) {
    tree.emplace_back(this);
    for (SceneObject* child : children_) {
        if (child->IsSearched(search)) child->CollectTree(tree, search);
    }
}

int SceneObject::SiblingIndex() const {
    if (dormant_) return 0;
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (dormant_ || dying_) return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the removal: of three siblings two remain, so index 5 becomes 2, the last
    // place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view first = path.substr(0, path.find('/'));
    // For "a" the rest is empty and ends the search at that child; without the min, substr would
    // throw.
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (first.empty()) return Find(rest);
    for (SceneObject* child : children_) {
        if (child->name != first) continue;
        if (auto found = child->Find(rest)) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::Require(std::string_view path) {
    if (auto found = Find(path)) return found;
    throw Error("{} has no child \"{}\"", Path(), path);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + '/' + name : name;
}

}  // namespace lantern
