#pragma once

#include <limits>

#include "base/math.h"

namespace lantern {

/// A box along the axes around some points. It starts around none.
struct Bounds {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (low + high) / 2.0F; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : high - low; }

    void Include(Vec3 point);
    void Include(const Bounds& other);
    Bounds Transformed(const Mat4& matrix) const;
    /// False only when the box lies wholly outside the volume that `worldToClip` shows.
    bool MayBeSeen(const Mat4& worldToClip) const;
};

}  // namespace lantern
