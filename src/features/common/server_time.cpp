/*
 * Keeps the server's time as an offset to the device's clock and derives calendar marks from it.
 * `Synchronise` sets the offset, and `GetSynNowTime` adds it to the current device reading; the
 * other functions build on that. Until the first synchronisation the offset is 0 and the device's
 * own time is used.
 */
#include "features/common/server_time.h"

#include <algorithm>

#include "base/checked.h"
#include "core/global.h"
#include "features/common/daily_windows.h"
#include "platform/device/clock.h"

namespace lantern {

void ServerClock::Synchronise(int64_t serverTime) {
    mSysTime = serverTime;
    // Must use the same reading as `GetSynNowTime`, so that the device's zone cancels out. With
    // the server at 10,000 and the device at 9,400 the offset is 600.
    mTimeVal = serverTime - CommonFunManager::GetSelfNowTime();
}

namespace CommonFunManager {
namespace {

constexpr int lastRegenerationHour = 22;

int64_t Days(int count) {
    return Schedule::Instance().OneDayTimer * count;
}

int DaysUntilNextWeek() {
    // Monday gives 7 and Sunday 1, so the result is never today.
    return sunday + 1 - NowWeek();
}

DateTime ScheduleNow() {
    return DateTime::At(GetSynNowTime(), scheduleZone);
}

}  // namespace

int64_t GetSelfNowTime(bool isSec) {
    using namespace std::chrono;
    const auto& clock = Clock::Instance();
    const int64_t now = clock.Now();
    // On a device set to UTC+8 the two shifts cancel; one on UTC+9 reads an hour ahead.
    const milliseconds stamp = milliseconds(now) + clock.UtcOffset(now) - scheduleZone;
    return isSec ? duration_cast<seconds>(stamp).count() : stamp.count();
}

int64_t GetSynNowTime() {
    return ServerClock::Instance().mTimeVal + GetSelfNowTime();
}

int64_t TimerDifference(int64_t timer) {
    return GetSynNowTime() - timer;
}

int64_t GetTimer(int hour, int64_t timer, int ti) {
    return ti == 0 ? 0 : Divide((TimerDifference(timer) + hour * hourMs) / secondMs, ti);
}

int64_t GetZeroTime(int64_t timer) {
    const int64_t now = GetSynNowTime();
    // A `timer` 30 hours ahead becomes 6 hours from now, one 30 hours back becomes 6 hours ago.
    return now + Remainder(timer - now, Days(1));
}

DateTime ServerNowOnDevice() {
    return Global::StampToDeviceTime(GetSynNowTime());
}

int NowWeek() {
    const int weekday = ServerNowOnDevice().Weekday();
    // `Weekday` counts Sunday as 0, but here it closes the week as 7.
    return weekday == 0 ? sunday : weekday;
}

bool CheckTimeisMin() {
    return ServerNowOnDevice().Second == 0;
}

int64_t CountTimeTiming() {
    return ServerNowOnDevice().Midnight().Stamp(scheduleZone) + dayMs * DaysUntilNextWeek();
}

DateTime GetSynNowDateTime() {
    return Global::StampToDateTime(GetSynNowTime());
}

int64_t GetTodayZeroTime() {
    return Global::DateTimeToStamp(GetSynNowDateTime().Midnight());
}

int64_t GetThisWeekRemainDays() {
    return GetTodayZeroTime() + Days(DaysUntilNextWeek());
}

int64_t GetThisMonthRemainDays() {
    const DateTime today = GetSynNowDateTime().Midnight();
    // On the 28th of a month with 30 days this adds 3 days, which is the 1st.
    return Global::DateTimeToStamp(today) + Days(today.DaysInMonth() + 1 - today.Day);
}

int64_t GetHuifuTime() {
    // From 22:00 on the mark is 23:59:59 and not midnight, so it still falls on the same day.
    return GetHuifuTimeHour(2) - (ScheduleNow().Hour >= lastRegenerationHour ? secondMs : 0);
}

int64_t GetHuifuTimeHour(int hour) {
    const DateTime now = ScheduleNow();
    // At 13:00 with an `hour` of 2 this is (6 + 1) * 2, so 14:00. At 21:00 with 5 it would be
    // 25:00, which the minimum below cuts to midnight. `hour` must not be 0.
    const int64_t next = now.Hour >= lastRegenerationHour ? dayMs : (Divide(now.Hour, hour) + 1) * hourMs * hour;
    return now.Midnight().Stamp(scheduleZone) + std::min(next, dayMs);
}

}  // namespace CommonFunManager

}  // namespace lantern
