#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/engine/render/bounds.h"

namespace lantern {

using Triangle = std::array<Vec3, 3>;

bool Contains(const Bounds& box, Vec3 point);
std::vector<Triangle> FacesOf(const Bounds& box);

// These answer the t of the hit at `origin + t * direction`. `direction` need not have length 1, so t stays a world
// distance when a ray is taken into an object's space.

/// Nothing for a ray that starts inside the box.
std::optional<float> Intersect(Vec3 origin, Vec3 direction, const Bounds& box);
/// From either side.
std::optional<float> Intersect(Vec3 origin, Vec3 direction, const Triangle& triangle);

}  // namespace lantern
