/*
 * Checks that game time follows the device clock, shifted for its time zone, until a server time
 * replaces that base.
 */
#include "features/common/server_time.h"

#include <gmock/gmock.h>

#include "platform/device/clock.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

TEST(ServerTime, ReadsTheDeviceAsUtc8UntilAPingCorrectsIt) {
    auto& clock = Clock::Instance();
    clock.SetTimeZone(9h);
    clock.SetNow(1'500);
    // Zone 9 is one hour from UTC+8, so 1,500 ms becomes 3,601,500.
    EXPECT_EQ(CommonFunManager::GetSynNowTime(), 3'601'500);
    EXPECT_EQ(CommonFunManager::GetSelfNowTime(/*isSec=*/true), 3'601);

    ServerClock::Instance().Synchronise(50'000);
    clock.SetNow(2'500);
    // 50,000 plus the 1,000 ms the device has advanced since the ping.
    EXPECT_EQ(CommonFunManager::GetSynNowTime(), 51'000);
}

}  // namespace

}  // namespace lantern
