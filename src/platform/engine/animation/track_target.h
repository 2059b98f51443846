#pragma once

#include <functional>

#include "platform/engine/animation/animation_clip.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The value that a track's address leads to in one tree. It blends the tracks that drive it in a frame.
class TrackTarget {
public:
    explicit TrackTarget(TrackAddress address);

    /// Looks the value up, unless it is known already. A target that the tree lacks is driven to no effect.
    void Bind(SceneObject& root);
    void Blend(const ClipTrack& track, float time, float weight);
    /// Writes what has been blended since the last call, if anything.
    void Apply();

private:
    void BindField(SceneObject& object);
    void BindMaterial(SceneObject& object);

    TrackAddress address_;
    bool isRotation_;
    /// While it lives, `get_` and `set_` may be called.
    Ref<Referable> owner_;
    std::function<Vec4()> get_;
    std::function<void(Vec4)> set_;
    Vec4 sum_{0};
    Vec4 weights_{0};
};

}  // namespace lantern
