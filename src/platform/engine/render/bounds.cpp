/*
 * Grows, transforms and culls boxes along the axes. Empty boxes stay empty when transformed and
 * are never seen.
 */
#include "platform/engine/render/bounds.h"

namespace lantern {

void Bounds::Include(Vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::Include(const Bounds& other) {
    // An empty `other` changes nothing, as its corners are the extreme floats the wrong way round.
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() / 2.0F;
    Vec3 reach{0};
    // Absolute values add up the farthest reach of any corner, so a turned box still fits inside
    // the result.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

bool Bounds::MayBeSeen(const Mat4& worldToClip) const {
    if (IsEmpty()) return false;
    const Mat4 rows = glm::transpose(worldToClip);
    const Vec4 center(Center(), 1);
    const Vec3 half = Size() / 2.0F;
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // The corner farthest along the plane's normal decides: if even that is behind, the
            // whole box is.
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
    }
    return true;
}

}  // namespace lantern
