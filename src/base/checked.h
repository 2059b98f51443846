#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>

#include "base/error.h"

namespace lantern {

/// `index` as a position in a sequence of `count` items; throws when it lies outside.
size_t CheckedIndex(int64_t index, size_t count);

/// Checked access to a vector, array, span or repeated field.
template <class Sequence>
decltype(auto) At(Sequence&& sequence, int64_t index) {
    return sequence[CheckedIndex(index, std::size(sequence))];
}

/// The one way from floating point to an integer: toward zero. Throws for NaN and for what does not fit.
template <std::integral To = int>
To Truncate(double value) {
    const double whole = std::trunc(value);
    const double firstTooLarge = std::ldexp(1.0, std::numeric_limits<To>::digits);
    if (!(whole >= static_cast<double>(std::numeric_limits<To>::min()) && whole < firstTooLarge)) {
        throw Error("{} does not fit an integer of {} bits", value, sizeof(To) * 8);
    }
    return static_cast<To>(whole);
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}
inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

/// Integer division toward zero. Throws for a divisor of 0; the one overflowing quotient wraps.
template <std::signed_integral A, std::signed_integral B>
auto Divide(A dividend, B divisor) -> decltype(dividend / divisor) {
    if (divisor == 0) throw Error("{} is divided by zero", dividend);
    return divisor == -1 ? dividend * divisor : dividend / divisor;
}

template <std::signed_integral A, std::signed_integral B>
auto Remainder(A dividend, B divisor) {
    return dividend - Divide(dividend, divisor) * divisor;
}

}  // namespace lantern
