#pragma once

#include "base/math.h"

namespace lantern {

/// An axis, as templates name it.
enum class MoveType { Move_X, Move_Y, Move_Z };
BOOST_DESCRIBE_ENUM(MoveType, Move_X, Move_Y, Move_Z)

/// Any other number stands for z.
inline float& Along(MoveType axis, Vec3& vector) {
    if (axis == MoveType::Move_X) return vector.x;
    return axis == MoveType::Move_Y ? vector.y : vector.z;
}

}  // namespace lantern
