/*
 * Works out from the `ConfigPlay` rows and the server's time whether a play is open, takes
 * applications, and when it ends. An ordinary play combines the kind of the weekday with up to two
 * daily windows. The fortress battle runs past midnight, so it is handled as two parts on
 * neighbouring days. The two overloads of `GetPlayOverTime` differ in kind: with a window it is a
 * remaining span, with a play id a point in time.
 */
#include "features/common/play_times.h"

#include <optional>

#include "core/global.h"
#include "features/common/daily_windows.h"
#include "features/common/open_checks.h"
#include "features/common/server_time.h"

namespace lantern::CommonFunManager {
namespace {

/// The values of `ConfigPlay::weekOpen`.
enum DayKind { closedDay, openDay, applicationDay };

constexpr std::string_view noWindow = "0";
constexpr int windowsPerDay = 2;

constexpr std::string_view midnight = "00:00:00";
/// When a fortress battle begins and, a day later, ends.
constexpr std::string_view fortressHour = "18:00:00";
// From 18:00 these six hours reach midnight.
constexpr int fortressFirstDayMinutes = 360;
// From midnight these eighteen hours reach 18:00, which completes the 24 hours.
constexpr int fortressSecondDayMinutes = 1080;
/// The second day stops counting as a battle day a little before the battle ends.
constexpr int fortressClosingMinutes = 2;

int KindOfToday(const ConfigPlay& play) {
    // `weekOpen` starts with Monday, so weekdays 1 to 7 become indices 0 to 6.
    return play.weekOpen[NowWeek() - monday];
}

bool TodayIs(Weekday one, Weekday other) {
    const int today = NowWeek();
    return today == one || today == other;
}

bool FortressBeginsToday(const ConfigPlay& play) {
    return KindOfToday(play) == openDay && TodayIs(tuesday, friday);
}

bool FortressEndsToday(const ConfigPlay& play) {
    // The table marks the second battle day as closed, so the weekday must tell it from other
    // closed days.
    return KindOfToday(play) == closedDay && TodayIs(wednesday, saturday);
}

bool IsFortressDay(const ConfigPlay& play) {
    const int kind = KindOfToday(play);
    if (kind == openDay || kind == applicationDay) return true;
    if (kind != closedDay) Global::DebugLogError("类型错误！");
    // Until 17:58 plus the second of grace. A kind that is none of the three gets here after the
    // log entry and yields false, since `FortressEndsToday` wants a closed day.
    return FortressEndsToday(play) && CheckPlayOpen(midnight, fortressSecondDayMinutes - fortressClosingMinutes);
}

bool IsFortressOpen(const ConfigPlay& play) {
    if (FortressEndsToday(play)) return CheckPlayOpen(midnight, fortressSecondDayMinutes);
    return FortressBeginsToday(play) && CheckPlayOpen(fortressHour, fortressFirstDayMinutes);
}

/// The start of the play's window that is open now.
std::optional<std::string> OpenWindowOf(const ConfigPlay& play) {
    for (int i = 0; i < windowsPerDay && play.openTime.HasIndex(i); ++i) {
        // Windows are tried in table order, and the first open one wins. A row may list fewer than
        // two.
        if (CheckPlayOpen(play.openTime[i], play.keep)) return play.openTime[i];
    }
    return std::nullopt;
}

}  // namespace

bool CheckPlayOpenThisDay(int playID, int checkType) {
    const auto play = ConfigPlay::Get(playID);
    // For the fortress the `checkType` plays no part.
    if (playID == fortressPlay) return IsFortressDay(*play);
    return checkType == playIsOpen ? KindOfToday(*play) != closedDay : KindOfToday(*play) == applicationDay;
}

bool CheckPlayOpen(int playID, int checkType, const ConfigPlay::Ptr& configPlay) {
    const auto play = configPlay ? configPlay : ConfigPlay::Get(playID);
    // A `keep` of 0 means no time limit: weekday and windows are skipped for both kinds of opening
    // check.
    const bool alwaysOpen = play->keep == 0;
    switch (checkType) {
        case playIsOpenToPlayer:
            // Stricter than `playIsOpen`: the day must be an open day, while `playIsOpen` also
            // accepts an application day. The fortress has no special case here and goes by its
            // row.
            return OpenUIbyLevel(play->level) && (alwaysOpen || (KindOfToday(*play) == openDay && OpenWindowOf(*play)));
        case playIsOpen:
            if (alwaysOpen) return true;
            if (playID == fortressPlay) return IsFortressOpen(*play);
            return KindOfToday(*play) != closedDay && OpenWindowOf(*play);
        default: return KindOfToday(*play) == applicationDay;
    }
}

bool CheckPlayOpen(std::string_view OpenTime, int continueTime) {
    if (OpenTime == noWindow) return false;
    const int64_t sinceStart = TimerDifference(TodayAt(OpenTime));
    // A window of 30 minutes from 12:00 covers 0 to 1,800,999 ms, so it is open at 12:30:00.999
    // and closed at 12:30:01.
    return sinceStart >= 0 && sinceStart < continueTime * minuteMs + secondMs;
}

bool Checkplayisapply(int playid) {
    return CheckPlayOpen(playid, playTakesApplications);
}

int64_t GetPlayEndTime(std::string_view OpenTime, int continueTime) {
    return OpenTime == noWindow ? 0 : TodayAt(OpenTime) + continueTime * minuteMs;
}

int64_t GetPlayOverTime(std::string_view OpenTime, int continueTime) {
    return OpenTime == noWindow ? 0 : DeviceDayAt(OpenTime) + continueTime * minuteMs - GetSynNowTime();
}

int64_t GetPlayOverTime(int playID) {
    const auto play = ConfigPlay::Get(playID);
    if (playID == fortressPlay) {
        // The first day answers from the row's own start and length, the second with the fixed
        // hour.
        if (FortressBeginsToday(*play)) return GetPlayEndTime(play->openTime[0], play->keep);
        return FortressEndsToday(*play) ? TodayAt(fortressHour) : 0;
    }
    // Outside its windows a play has no end to report, so that is logged and answered with 0.
    if (const auto start = OpenWindowOf(*play)) return GetPlayEndTime(*start, play->keep);
    Global::DebugLogError(fmt::format("活动未到开放时间段! id:{}", playID));
    return 0;
}

// On Monday and Thursday the end is 18:00 tomorrow, on Tuesday and Friday 18:00 today. That
// remains the answer after 18:00 as well, so at 19:00 on a Tuesday it lies an hour in the past.
int64_t GetPlayApplyOverTime(int playid) {
    if (playid != fortressPlay) return 0;
    if (TodayIs(monday, thursday)) return TodayAt(fortressHour) + dayMs;
    return TodayIs(tuesday, friday) ? TodayAt(fortressHour) : 0;
}

}  // namespace lantern::CommonFunManager
