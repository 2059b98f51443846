#pragma once

// For the source files of this folder. It brings in what their behaviours share.

#include "base/checked.h"
#include "effects/clocks.h"
#include "effects/draws.h"
#include "effects/effect.h"
#include "effects/material_access.h"
#include "platform/engine/scene/register_component.h"

/// Describes and registers a class that only templates and clips know, and that therefore has no header.
#define REGISTER_EFFECT(Class, Bases, Members)   \
    BOOST_DESCRIBE_STRUCT(Class, Bases, Members) \
    REGISTER_COMPONENT(Class)

namespace lantern {

/// 0 for a divisor of 0, which a template may well hold: NaN must reach no pose or material.
inline float Quotient(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

/// The same for whole numbers: the quotient toward zero and its remainder, both 0 for a divisor of 0.
inline int WholeQuotient(int dividend, int divisor) {
    return divisor == 0 ? 0 : Divide(dividend, divisor);
}
inline int WholeRemainder(int dividend, int divisor) {
    return divisor == 0 ? 0 : Remainder(dividend, divisor);
}

}  // namespace lantern
