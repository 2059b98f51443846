#pragma once

#include "platform/engine/animation/animation_player.h"

namespace lantern {

/// Makes a clip from elsewhere the player's default one, under `name`, and plays it alone from its start.
inline void PlayAsDefault(AnimationPlayer& player, const std::string& name, std::shared_ptr<AnimationClip> clip) {
    player.Stop();
    player.AddClip(name, std::move(clip));
    player.defaultClip = name;
    player.Play();
}

}  // namespace lantern
