/*
 * Works out how much a lens takes in, and the matrix from the world to its clip space.
 */
#include "platform/engine/render/lens.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

float Lens::HalfHeightAt(float distance) const {
    // Half the angle gives half the height: 90 degrees at distance 2 give 2.
    return orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
}

Mat4 Lens::WorldToClip(const SceneObject& eye, float aspect) const {
    const float top = HalfHeightAt(nearClip);
    const float right = top * aspect;
    const Mat4 projection = orthographic ? glm::orthoLH_NO(-right, right, -top, top, nearClip, farClip)
                                         : glm::frustumLH_NO(-right, right, -top, top, nearClip, farClip);
    // Moves the eye to the origin first, then undoes its rotation; a unit quaternion's conjugate
    // is its inverse.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(eye.Rotation())), -eye.Position());
}

}  // namespace lantern
