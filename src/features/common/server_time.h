#pragma once

// The server's time, and the marks of the calendar. All times are milliseconds since 1970.

#include <chrono>
#include <cstdint>

#include "base/date_time.h"
#include "base/singleton.h"

namespace lantern {

inline constexpr int64_t secondMs = 1000;
inline constexpr int64_t minuteMs = 60 * secondMs;
inline constexpr int64_t hourMs = 60 * minuteMs;
inline constexpr int64_t dayMs = 24 * hourMs;
/// The zone in which the tables give their times of day.
inline constexpr std::chrono::hours scheduleZone{8};

/// The server's clock as the ping answers tell it.
struct ServerClock : Singleton<ServerClock> {
    int64_t mSysTime = 0;  ///< the last reading received
    int64_t mTimeVal = 0;  ///< how far that was ahead of `GetSelfNowTime`

    void Synchronise(int64_t serverTime);
};

namespace CommonFunManager {

/// The device's local date and time read as if it were UTC+8, in milliseconds or seconds.
int64_t GetSelfNowTime(bool isSec = false);
/// The server's time now.
int64_t GetSynNowTime();
/// How long ago `timer` was.
int64_t TimerDifference(int64_t timer);
/// How many spans of `ti` seconds lie between `timer` and `hour` hours from now; 0 for a `ti` of 0.
int64_t GetTimer(int hour, int64_t timer, int ti);
/// The time within a day from now that has the time of day of `timer`. It lies in the past when `timer` does.
int64_t GetZeroTime(int64_t timer);

/// Now, in the device's zone: "today" for every daily window.
DateTime ServerNowOnDevice();
enum Weekday : int { monday = 1, tuesday, wednesday, thursday, friday, saturday, sunday };
/// The `Weekday` of that day.
int NowWeek();
bool CheckTimeisMin();
/// The next Monday, at 00:00 in UTC+8.
int64_t CountTimeTiming();

/// Now, in the server's zone. The three midnights below are of that zone too.
DateTime GetSynNowDateTime();
int64_t GetTodayZeroTime();
/// When the next week begins.
int64_t GetThisWeekRemainDays();
/// When the next month begins.
int64_t GetThisMonthRemainDays();

/// When points regenerate next: at the next even hour of UTC+8, or a second before midnight.
int64_t GetHuifuTime();
/// The same at multiples of `hour`; from 22:00 on it is midnight.
int64_t GetHuifuTimeHour(int hour);

}  // namespace CommonFunManager

}  // namespace lantern
