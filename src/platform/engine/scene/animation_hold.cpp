/*
 * Keeps one shared list of the living holds. Each joins in its constructor and leaves in its
 * destructor, and a query tests an object against the tree of each.
 */
#include "platform/engine/scene/animation_hold.h"

#include <algorithm>

#include "base/singleton.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {
namespace {

struct Holds : Singleton<Holds> {
    std::vector<const AnimationHold*> all;
};

}  // namespace

AnimationHold::AnimationHold(Ref<SceneObject> tree) : tree_(std::move(tree)) {
    Holds::Instance().all.push_back(this);
}

AnimationHold::~AnimationHold() {
    if (Holds* holds = Holds::Existing()) std::erase(holds->all, this);
}

bool AnimationHold::Covers(const SceneObject& object) {
    // A tree may be destroyed before its hold, so the ref is tested before it is followed.
    return std::ranges::any_of(Holds::Instance().all,
                               [&](const AnimationHold* hold) { return hold->tree_ && object.IsWithin(*hold->tree_); });
}

}  // namespace lantern
