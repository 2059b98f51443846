/*
 * Holds SyncRandom to fixed numbers, so that a change in how it scrambles a seed, advances its
 * state or cuts bits shows up at once. The sequences follow the 48-bit scheme of java.util.Random.
 * Seeds 42 and -1 recur, so the later tests can be checked against the table's rows.
 */
#include "battle/sync_random.h"

#include <gmock/gmock.h>

namespace lantern {
namespace {

TEST(SyncRandom, DrawsWhatTheServerDraws) {
    const struct {
        int seed;
        int bound;
        std::vector<int> draws;
    } cases[] = {
        {0, 6, {0, 4, 1, 5, 5, 5, 5, 3}},
        {42, 16, {11, 0, 10, 0, 4, 15, 4, 11}},
        {42, 10000, {1130, 2763, 1248, 8884, 9970, 7525, 1505, 6918}},
        {-1, 10000, {9913, 2225, 9579, 5439, 5604, 8438, 4477, 5478}},
        {2147483647, 16, {9, 14, 13, 13, 12, 10, 1, 0}},
        // This bound rejects every other draw.
        {INT32_MIN, 1073741825, {815634992, 781248668, 867771837, 721090655, 565655581, 1006391937}},
    };
    for (const auto& [seed, bound, draws] : cases) {
        SyncRandom random(seed);
        for (const int expected : draws) EXPECT_EQ(random.NextInt(bound), expected) << seed << ' ' << bound;
    }
}

TEST(SyncRandom, ScramblesASignExtendedSeedAndDrawsForAnEmptyRange) {
    SyncRandom random(0);
    random.SetSeed(-1);
    EXPECT_EQ(random.Seed(), 0xFFFA21131992u);
    // An empty range still costs a draw: it spends 9913, the table's first number for seed -1, so
    // the next call gives 2225.
    EXPECT_EQ(random.NextInt(5, 5), 5);
    EXPECT_EQ(random.NextInt(10000), 2225);
}

TEST(SyncRandom, CutsItsOtherDrawsFromTheSameState) {
    SyncRandom random(42);
    const int64_t first = random.NextInt();
    const int64_t second = random.NextInt();
    // The unsigned cast keeps the sign of a negative draw from being shifted in.
    const auto topBits = [](int64_t drawn, int bits) { return int64_t{static_cast<uint32_t>(drawn) >> (32 - bits)}; };
    EXPECT_EQ(topBits(first, 31) % 10000, 1130);
    EXPECT_EQ(SyncRandom(42).NextLong(), (first << 32) + second);
    EXPECT_EQ(SyncRandom(42).NextBoolean(), first < 0);
    EXPECT_EQ(SyncRandom(42).NextFloat() * (1 << 24), topBits(first, 24));
    EXPECT_EQ(SyncRandom(42).nextDouble(), (topBits(first, 26) << 27) + topBits(second, 27));
}

}  // namespace
}  // namespace lantern
