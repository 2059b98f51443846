#pragma once

#include <cstdint>

#include "base/singleton.h"

namespace lantern {

/// The server's clock as the ping answers tell it, in milliseconds since 1970.
struct ServerClock : Singleton<ServerClock> {
    int64_t mSysTime = 0;  ///< the last reading received
    int64_t mTimeVal = 0;  ///< how far that was ahead of `GetSelfNowTime`

    void Synchronise(int64_t serverTime);
};

namespace CommonFunManager {

/// The device's local date and time read as if it were UTC+8, in milliseconds or seconds since 1970.
int64_t GetSelfNowTime(bool isSec = false);
/// The server's time now, in milliseconds.
int64_t GetSynNowTime();
/// The weekday of the server's time in the device's zone: Monday is 1 and Sunday 7.
int NowWeek();

}  // namespace CommonFunManager

}  // namespace lantern
