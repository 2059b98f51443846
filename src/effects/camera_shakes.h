#pragma once

#include <memory>

#include "platform/engine/animation/animation_player.h"

namespace lantern {

/// The player through which the main camera's parent is shaken; false when the camera has no parent.
Ref<AnimationPlayer> CameraRigShaker();

/// Plays `clip` from its start, in place of any shake that is going on.
void Shake(AnimationPlayer& shaker, std::shared_ptr<AnimationClip> clip);

}  // namespace lantern
