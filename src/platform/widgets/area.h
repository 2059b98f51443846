#pragma once

#include <array>

#include "base/math.h"

namespace lantern {

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1) at the top right. A number that names no pivot gives the centre.
inline Vec2 PivotShare(Pivot pivot) {
    if (pivot < Pivot::TopLeft || pivot > Pivot::BottomRight) return Vec2(0.5F);
    const int column = static_cast<int>(pivot) % 3;
    const int row = static_cast<int>(pivot) / 3;
    return Vec2(column, 2 - row) / 2.0F;
}

/// A rectangle by its corners, with y up.
struct Area {
    Vec2 low{};
    Vec2 high{};

    /// The smallest that holds these points, seen along z.
    static Area Around(const std::array<Vec3, 4>& points) {
        Area area{points[0], points[0]};
        for (const Vec3& point : points) area = area.With({point, point});
        return area;
    }

    Vec2 Size() const { return high - low; }
    Vec2 At(Vec2 share) const { return low + Size() * share; }
    Area Part(const Area& shares) const { return {At(shares.low), At(shares.high)}; }
    Area Moved(Vec2 offset) const { return {low + offset, high + offset}; }
    Area Grown(Vec2 margin) const { return {low - margin, high + margin}; }
    Area With(const Area& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }

    bool Contains(Vec2 point) const {
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    bool Overlaps(const Area& other) const {
        return low.x < other.high.x && other.low.x < high.x && low.y < other.high.y && other.low.y < high.y;
    }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> Corners(const Mat4& transform = Mat4(1)) const {
        const auto corner = [&](float x, float y) { return Vec3(transform * Vec4(x, y, 0, 1)); };
        return {corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y)};
    }

    bool operator==(const Area&) const = default;
};

inline constexpr Area unitArea{{0, 0}, {1, 1}};

}  // namespace lantern
