/*
 * Steps a 48-bit state by a multiplication and an addition, and shapes its top bits into the
 * various number types.
 */
#include "battle/sync_random.h"

namespace lantern {
namespace {

constexpr uint64_t multiplier = 0x5DEECE66D;
constexpr uint64_t addend = 0xB;
constexpr int stateBits = 48;
constexpr uint64_t mask = (uint64_t{1} << stateBits) - 1;

}  // namespace

uint64_t SyncRandom::InitialScramble(int64_t seed) {
    return (static_cast<uint64_t>(seed) ^ multiplier) & mask;
}

int SyncRandom::Next(int bits) {
    state_ = (state_ * multiplier + addend) & mask;
    return static_cast<int>(state_ >> (stateBits - bits));
}

int SyncRandom::NextInt(int bound) {
    int drawn = Next(31);
    const bool powerOfTwo = (bound & (bound - 1)) == 0;
    // A bound of 8 keeps the top three of the 31 bits: a draw of 2^30 gives 2^30 * 8 >> 31 = 4.
    if (powerOfTwo) return static_cast<int>(int64_t{drawn} * bound >> 31);
    // The sum wraps for a draw from the last, partial block of `bound` values, which would favour small answers.
    while (drawn - drawn % bound + (bound - 1) < 0) drawn = Next(31);
    return drawn % bound;
}

int64_t SyncRandom::NextLong() {
    // Drawn in a statement of its own, because C++ leaves open which operand of + is evaluated
    // first, and the order of draws matters.
    const int64_t high = Next(32);
    return (high << 32) + Next(32);
}

float SyncRandom::NextFloat() {
    return static_cast<float>(Next(24)) * 0x1p-24f;
}

double SyncRandom::nextDouble() {
    const int64_t high = Next(26);
    return static_cast<double>((high << 27) + Next(27));
}

}  // namespace lantern
