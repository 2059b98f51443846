#pragma once

#include <cstdint>

namespace lantern {

/// The attribute ids that the hero windows compute with.
namespace Attr {

inline constexpr int hp = 1;
inline constexpr int attack = 3;
inline constexpr int physicalDefence = 4;
inline constexpr int magicDefence = 5;
inline constexpr int bothDefences = 6;
inline constexpr int pkAdd = 31;
inline constexpr int pkDown = 32;

/// The id that scales an attribute, in 1/10000.
constexpr int Percent(int id) {
    return 100 + id;
}

/// The id that adds to an attribute.
constexpr int Flat(int id) {
    return 200 + id;
}

/// `value` with a bonus in 1/10000.
constexpr int64_t Raised(int64_t value, int64_t bonus) {
    constexpr int64_t whole = 10000;
    return value * (whole + bonus) / whole;
}

}  // namespace Attr

}  // namespace lantern
