/*
 * Gives the time and the zone offset, each from the system unless a replacement has been set.
 */
#include "platform/device/clock.h"

#include <ctime>

#include "base/error.h"

namespace lantern {

using namespace std::chrono;

int64_t Clock::Now() const {
    if (source_) return source_();
    return floor<milliseconds>(system_clock::now().time_since_epoch()).count();
}

seconds Clock::UtcOffset(int64_t stamp) const {
    if (utcOffset_) return *utcOffset_;
    // Rounds down, so stamps before 1970 stay in their own second: -1 ms becomes -1 s, not 0.
    const std::time_t instant = floor<seconds>(milliseconds(stamp)).count();
    std::tm local{};
    tzset();
    if (!localtime_r(&instant, &local)) throw Error("the time stamp {} is out of range", stamp);
    return seconds(local.tm_gmtoff);
}

void Clock::SetNow(int64_t stamp) {
    SetSource([stamp] { return stamp; });
}

}  // namespace lantern
