// How long a dropped client waits between its re-logins.

#include "core/reconnect_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace lantern {
namespace {

// Due is asked at this interval, so an attempt may be seen up to one tick late; the limits below
// allow for it.
constexpr double tick = 0.01;

/// The times at which `pacing`, asked every tick, makes its attempts up to `end`.
std::vector<double> Attempts(ReconnectPacing& pacing, double end) {
    std::vector<double> times;
    // Multiplying the step, instead of adding ticks up, keeps rounding errors from piling up.
    for (int step = 0; step * tick <= end; ++step) {
        if (pacing.Due(step * tick)) times.push_back(step * tick);
    }
    return times;
}

TEST(ReconnectPacing, TriesAtOnceThenWaitsBetweenHalfAndOneAndAHalfTimesTheDoublingWait) {
    for (const uint32_t seed : {1U, 2U, 3U, 77U, 4096U}) {
        ReconnectPacing pacing(seed);
        const auto times = Attempts(pacing, 300);
        // Even with the longest waits, 1.5 times 1, 2, 4, 8, 16, 30, 30 and 30, the ninth attempt
        // comes after about 181.5 seconds.
        ASSERT_GE(times.size(), 9U) << seed;
        EXPECT_EQ(times[0], 0) << seed;
        for (size_t i = 1; i < times.size(); ++i) {
            // Attempt 6 would wait 32 and is held to 30.
            const double wait = std::min(1 << (i - 1), 30);
            EXPECT_GE(times[i] - times[i - 1], 0.5 * wait - tick) << seed << " attempt " << i;
            EXPECT_LE(times[i] - times[i - 1], 1.5 * wait + tick) << seed << " attempt " << i;
        }
    }
}

TEST(ReconnectPacing, ClientsDroppedTogetherSpreadTheirAttemptsOverTheWholeShare) {
    // The first wait lies between 0.5 and 1.5 seconds, so both starting values are outside it and
    // the first seed replaces them.
    double soonest = 2;
    double latest = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        ReconnectPacing pacing(seed);
        const auto times = Attempts(pacing, 2);
        ASSERT_GE(times.size(), 2U);
        soonest = std::min(soonest, times[1]);
        latest = std::max(latest, times[1]);
    }
    EXPECT_LT(soonest, 0.6);
    EXPECT_GT(latest, 1.4);
}

TEST(ReconnectPacing, AfterAResetTheNextDropIsTriedAtOnce) {
    ReconnectPacing pacing(5);
    Attempts(pacing, 20);
    EXPECT_FALSE(pacing.Due(20.01));
    pacing.Reset();
    EXPECT_TRUE(pacing.Due(20.01));
    // Only 0.29 seconds after the attempt, less than the shortest first wait.
    EXPECT_FALSE(pacing.Due(20.3));
}

}  // namespace
}  // namespace lantern
