#include "features/common/server_time.h"

#include <chrono>

#include "platform/device/clock.h"

namespace lantern {

void ServerClock::Synchronise(int64_t serverTime) {
    mSysTime = serverTime;
    mTimeVal = serverTime - CommonFunManager::GetSelfNowTime();
}

int64_t CommonFunManager::GetSelfNowTime(bool isSec) {
    using namespace std::chrono;
    const auto& clock = Clock::Instance();
    const int64_t now = clock.Now();
    const milliseconds stamp = milliseconds(now) + clock.UtcOffset(now) - 8h;
    return isSec ? duration_cast<seconds>(stamp).count() : stamp.count();
}

int64_t CommonFunManager::GetSynNowTime() {
    return ServerClock::Instance().mTimeVal + GetSelfNowTime();
}

int CommonFunManager::NowWeek() {
    using namespace std::chrono;
    const int64_t now = GetSynNowTime();
    const local_time<milliseconds> local{milliseconds(now) + Clock::Instance().UtcOffset(now)};
    return static_cast<int>(weekday(floor<days>(local)).iso_encoding());
}

}  // namespace lantern
