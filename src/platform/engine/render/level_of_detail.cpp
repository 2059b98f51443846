/*
 * Works out which renderers a camera should not see, from the share of its view that each object
 * fills. Groups register themselves when created, and `HiddenFrom` asks each one for its level.
 */
#include "platform/engine/render/level_of_detail.h"

#include "base/singleton.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

struct Groups : Singleton<Groups> {
    /// The disabled ones too.
    std::vector<Ref<LevelOfDetail>> all;
};

}  // namespace

REGISTER_COMPONENT(LevelOfDetail);

void LevelOfDetail::OnCreate() {
    Groups::Instance().all.emplace_back(this);
}

std::unordered_set<const Drawable*> LevelOfDetail::HiddenFrom(const Camera& camera) {
    auto& groups = Groups::Instance().all;
    // The loop reads through each reference, so null ones have to go first.
    std::erase(groups, nullptr);
    std::unordered_set<const Drawable*> hidden;
    for (const auto& group : groups) {
        for (const DetailLevel& level : group->levels) {
            for (const auto& renderer : level.renderers) hidden.insert(renderer.Get());
        }
        // Hiding comes before showing, so a renderer listed in several levels stays visible when
        // one of them is chosen.
        if (const DetailLevel* shown = group->LevelFor(camera)) {
            for (const auto& renderer : shown->renderers) hidden.erase(renderer.Get());
        }
    }
    return hidden;
}

const DetailLevel* LevelOfDetail::LevelFor(const Camera& camera) const {
    const float height = size * std::abs(Object().WorldScale().y);
    const float viewHeight = 2 * camera.HalfHeightAt(glm::distance(Object().Position(), camera.Object().Position()));
    for (const DetailLevel& level : levels) {
        // A height of 2 in a view of 10 passes a `minHeight` of 0.1. The first match wins, so
        // order matters.
        if (!IsEnabled() || height >= level.minHeight * viewHeight) return &level;
    }
    return nullptr;
}

}  // namespace lantern
