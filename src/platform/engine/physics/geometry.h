#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/math.h"

namespace lantern {

using Triangle = std::array<Vec3, 3>;

/// A box along the axes. It may be flat.
struct AxisBox {
    Vec3 low{};
    Vec3 high{};

    bool Contains(Vec3 point) const;
    std::vector<Triangle> Triangles() const;
};

// These answer the t of the hit at `origin + t * direction`. `direction` need not have length 1, so t stays a world
// distance when a ray is taken into an object's space.

/// Nothing for a ray that starts inside the box.
std::optional<float> Intersect(Vec3 origin, Vec3 direction, const AxisBox& box);
/// From either side.
std::optional<float> Intersect(Vec3 origin, Vec3 direction, const Triangle& triangle);

}  // namespace lantern
