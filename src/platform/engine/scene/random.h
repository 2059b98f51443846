#pragma once

#include <cstdint>

/// The random source of effects and presentation. Battle rules never draw from it.
namespace lantern::Random {

/// Makes the draws repeatable; unseeded, every run differs.
void Seed(uint32_t seed);
/// May equal `from` and never equals `to`, whichever is larger; equal bounds give that bound.
int Int(int from, int to);
/// Both ends are included, in either order.
float Real(float from, float to);

}  // namespace lantern::Random
