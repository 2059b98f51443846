/*
 * Turns times of day into stamps in milliseconds, and derives countdowns, closing times and
 * fractions from them. `Part` reads one number of the text, `SinceMidnight` joins the three, and
 * `OnDayAt` adds them to a midnight in `scheduleZone`. `TodayAt` and `DeviceDayAt` differ only in
 * the clock that supplies the date. The rounds of the god fight and the limits for invitations
 * come from `Schedule`, so a script's change counts from the next call.
 */
#include "features/common/daily_windows.h"

#include "base/parse.h"
#include "config/rows/global.h"
#include "core/global.h"
#include "data/session.h"
#include "features/common/server_time.h"
#include "features/common/time_texts.h"
#include "model/team_room.h"
#include "platform/device/clock.h"

namespace lantern::CommonFunManager {
namespace {

constexpr const char* noTimeLeft = "00:00:00";

// The values are the places of the parts in the text, so their order matters.
enum ClockPart { hours, minutes, seconds };

int Part(std::string_view timeOfDay, ClockPart part) {
    const auto parts = Split(timeOfDay, ':');
    // A missing part and one that is no number both end in the throw below: "19:30" has hours and
    // minutes but fails for the seconds. The plus makes the enumerator an integer, which
    // `std::cmp_less` demands.
    const auto number = std::cmp_less(+part, parts.size()) ? TryParse(parts[part]) : std::nullopt;
    if (!number) throw Error("\"{}\" is not a time of day", timeOfDay);
    return *number;
}

int64_t SinceMidnight(std::string_view time) {
    return Part(time, hours) * hourMs + Part(time, minutes) * minuteMs + Part(time, seconds) * secondMs;
}

int64_t OnDayAt(const DateTime& day, std::string_view timeOfDay) {
    return day.Midnight().Stamp(scheduleZone) + SinceMidnight(timeOfDay);
}

std::string ClockText(int hour, int minute) {
    return fmt::format("{:02}:{:02}:00", hour, minute);
}

double ToFourDecimals(double value) {
    return std::nearbyint(value * 1e4) / 1e4;
}

}  // namespace

int64_t TodayAt(std::string_view timeOfDay) {
    return OnDayAt(ServerNowOnDevice(), timeOfDay);
}

int64_t DeviceDayAt(std::string_view timeOfDay) {
    return OnDayAt(Global::StampToDeviceTime(Clock::Instance().Now()), timeOfDay);
}

int64_t GetFightRoundcd(int cdtype) {
    const auto rounds = Schedule::Instance().GodFightOpentimes;
    if (cdtype != nextRound && cdtype != lastRound) return 0;
    // The first round still ahead is the next one only while the list is in ascending order. At
    // 12:05:00 the default list gives 12:10:03 for `nextRound` and 19:20:03 for `lastRound`.
    for (const std::string& round : cdtype == nextRound ? rounds : List{rounds.Last()}) {
        if (const int64_t start = TodayAt(round); start > GetSynNowTime()) return start;
    }
    return 0;
}

std::string CheckActivityisOpen(std::string_view OpenTime, std::string_view EndTime) {
    // At `OpenTime` itself the window already counts as open.
    return GetSynNowTime() < TodayAt(OpenTime) ? "0" : GetResidueTime(TodayAt(EndTime), "miao");
}

std::string GetStartResidueTime(std::string_view nTime, std::string_view format) {
    const int64_t start = DeviceDayAt(nTime);
    return start > GetSynNowTime() ? GetResidueTime(start, format) : noTimeLeft;
}

std::string GetResidueTime(std::string_view nTime, int ctime, std::string_view format) {
    const int64_t now = GetSynNowTime();
    const int64_t start = TodayAt(nTime);
    const int64_t end = start + ctime * minuteMs;
    // Before the start the full length is shown: 90 minutes give "01:30:00".
    if (now < start) return ClockText(ctime / 60, ctime % 60);
    return end < now ? noTimeLeft : GetResidueTime(end, format);
}

std::string GetCloseTime(std::string_view starttime, int keep) {
    // Minutes past 59 carry into the hour: "23:50:00" and 75 minutes make 65 minutes and 25 hours,
    // so "01:05:00". The seconds of the start are dropped.
    const int minute = Part(starttime, minutes) + keep % 60;
    const int hour = Part(starttime, hours) + keep / 60 + minute / 60;
    return ClockText(hour > 24 ? hour - 24 : hour, minute % 60);
}

double GetTimedouble(int ctime, std::string_view lasttime) {
    const int64_t elapsed = SinceMidnight(lasttime) / secondMs;
    // "00:10:00" of 30 minutes is 600 / 1800, so 0.3333. `ctime` must not be 0.
    return ToFourDecimals(static_cast<float>(elapsed) / static_cast<float>(ctime * 60));
}

int GetMinutesnum(std::string_view time) {
    return Part(time, hours) + (Part(time, minutes) > 0 ? 1 : 0);
}

double GetTimeRate(int64_t time) {
    // Ten minutes ahead give 0.4, and a time that has passed gives a negative number.
    return ToFourDecimals(static_cast<double>(time - GetSynNowTime()) / (25 * minuteMs));
}

int GetPenglaiTimes(std::string_view nTime) {
    constexpr DateTime firstCycle{2018, 1, 5};
    constexpr int attemptsPerCycleId = 30028;
    constexpr int cycleDays = 30;
    constexpr int cyclesPerYear = 12;

    const auto dayOfYear = static_cast<int>(TimerDifference(OnDayAt(firstCycle, nTime)) / dayMs % 365);
    // Twelve cycles of 30 days fill 360 of the 365 days, and the five left over have no attempts.
    if (dayOfYear >= cyclesPerYear * cycleDays) return 0;
    // Each week uses up two attempts, the first of them after its third day.
    const int day = dayOfYear % cycleDays;
    // On day 10 one full week has used two attempts and the fourth day of the next a third, so
    // three are taken off.
    return GlobalParam(attemptsPerCycleId) - (day / 7 * 2 + (day % 7 > 2 ? 1 : 0));
}

void CheckInviteinfo() {
    const auto& schedule = Schedule::Instance();
    auto invitations = Session()->inviteInfo;
    if (invitations.empty()) return;
    // Only the first invitation ages, and the next begins when it is gone. With the default
    // values, one that starts at 0 is dropped at the sixth check.
    invitations[0]->time += schedule.invitetime;
    if (invitations[0]->time >= schedule.invitemaxtime) invitations.RemoveAt(0);
}

}  // namespace lantern::CommonFunManager
