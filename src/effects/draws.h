#pragma once

// Draws of several numbers at once, in the order x, y, z.

#include "base/checked.h"
#include "base/math.h"
#include "platform/engine/scene/random.h"

namespace lantern::Random {

inline Vec2 Reals(Vec2 from, Vec2 to) {
    return {Real(from.x, to.x), Real(from.y, to.y)};
}

inline Vec3 Reals(Vec3 from, Vec3 to) {
    return {Real(from.x, to.x), Real(from.y, to.y), Real(from.z, to.z)};
}

inline Vec2 Ints(glm::ivec2 from, glm::ivec2 to) {
    return {Int(from.x, to.x), Int(from.y, to.y)};
}

inline Vec3 Ints(glm::ivec3 from, glm::ivec3 to) {
    return {Int(from.x, to.x), Int(from.y, to.y), Int(from.z, to.z)};
}

/// 0 for an empty list.
int IndexInto(const auto& list) {
    return Int(0, static_cast<int>(std::size(list)));
}

/// Throws for an empty list.
auto ItemOf(const auto& list) {
    return At(list, IndexInto(list));
}

}  // namespace lantern::Random
