#pragma once

#include "base/ref.h"

namespace lantern {

class SceneObject;

/// While it lives, the animation step passes over a tree: its clips, tweens, particles and agents stand still.
class AnimationHold {
public:
    explicit AnimationHold(Ref<SceneObject> tree);
    ~AnimationHold();
    AnimationHold(const AnimationHold&) = delete;
    AnimationHold& operator=(const AnimationHold&) = delete;

    static bool Covers(const SceneObject& object);

private:
    Ref<SceneObject> tree_;
};

}  // namespace lantern
