#pragma once

#include "base/math.h"

namespace lantern {

class SceneObject;

/// Whether a mask has the bit of a layer from 0 to 31.
inline bool HasLayer(int mask, int layer) {
    return (mask >> layer & 1) != 0;
}

/// What a camera or a projector takes in, looking along its object's forward axis.
struct Lens {
    bool orthographic = false;
    /// Half the height of an orthographic view.
    float orthographicSize = 5;
    /// From bottom to top, in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3F;
    float farClip = 1000;

    float HalfHeightAt(float distance) const;
    /// The scale of `eye` plays no part.
    Mat4 WorldToClip(const SceneObject& eye, float aspect) const;
};
BOOST_DESCRIBE_STRUCT(Lens, (), (orthographic, orthographicSize, fieldOfView, nearClip, farClip))

}  // namespace lantern
