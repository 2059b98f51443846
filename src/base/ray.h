/*
 * A start point and a direction, by default from the origin along z; the direction is not
 * normalized here.
 */
#pragma once

#include "base/math.h"

namespace lantern {

struct Ray {
    Vec3 origin{};
    Vec3 direction = axisForward;
};

}  // namespace lantern
