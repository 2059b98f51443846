/*
 * Draws numbers from one shared generator, seeded by the system's random device until `Seed` sets
 * a repeatable start.
 */
#include "platform/engine/scene/random.h"

#include <cmath>
#include <random>

#include "base/singleton.h"

namespace lantern::Random {
namespace {

struct Source : Singleton<Source> {
    std::mt19937 bits{std::random_device()()};
};

}  // namespace

void Seed(uint32_t seed) {
    Source::Instance().bits.seed(seed);
}

int Int(int from, int to) {
    if (from == to) return from;
    using Range = std::uniform_int_distribution<int>;
    // The distribution includes both bounds, so `to` is moved inwards by one: `Int(0, 3)` gives 0
    // to 2 and `Int(3, 0)` gives 1 to 3.
    return (from < to ? Range(from, to - 1) : Range(to + 1, from))(Source::Instance().bits);
}

float Real(float from, float to) {
    const double share = static_cast<double>(Source::Instance().bits()) / std::mt19937::max();
    return std::lerp(from, to, static_cast<float>(share));
}

}  // namespace lantern::Random
