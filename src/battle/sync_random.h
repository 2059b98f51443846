#pragma once

#include <cstdint>

namespace lantern {

/// The 48-bit linear congruential generator behind every chance of a battle. The server runs the same one from the
/// same seed, so the number and order of draws is part of the protocol.
class SyncRandom {
public:
    /// The server's 32-bit seed is sign-extended.
    explicit SyncRandom(int64_t seed) : state_(InitialScramble(seed)) {}

    /// The current state, not the value that was set.
    uint64_t Seed() const { return state_; }
    void SetSeed(int64_t seed) { state_ = InitialScramble(seed); }

    /// From 0 up to `bound` - 1. A bound of 0 answers 0, and still draws.
    int NextInt(int bound);
    /// From `min` up to `max` - 1.
    int NextInt(int min, int max) { return min + NextInt(max - min); }

    // No battle rule draws these.
    int NextInt() { return Next(32); }
    int64_t NextLong();
    bool NextBoolean() { return Next(1) != 0; }
    float NextFloat();
    /// A whole number below 2^53, not a fraction.
    double nextDouble();

private:
    static uint64_t InitialScramble(int64_t seed);
    /// Advances, and answers the top `bits` bits of the state.
    int Next(int bits);

    uint64_t state_;
};

}  // namespace lantern
