#pragma once

#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/time.h"

namespace lantern {

/// The speed that covers `distance` in `seconds`; with no time at all, within one frame.
inline float SpeedFor(float distance, float seconds) {
    constexpr float atOnce = 1e9F;
    return seconds > 0 ? distance / seconds : atOnce;
}

/// Moves the object one frame's way, and answers the distance that is left.
inline float StepTowards(SceneObject& object, Vec3 target, float speed) {
    const Vec3 reached = MoveTowards(object.Position(), target, speed * Time::Delta());
    object.SetPosition(reached);
    return glm::distance(reached, target);
}

}  // namespace lantern
