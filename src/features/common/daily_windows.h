#pragma once

// What happens every day at a time of day: a text such as "19:30:00", in UTC+8. A malformed one throws.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/list.h"
#include "base/singleton.h"
#include "features/common/server_time.h"

namespace lantern {

/// The schedule of `CommonFunManager`, which scripts may change.
struct Schedule : Singleton<Schedule> {
    List<std::string> GodFightOpentimes{"12:00:03", "12:10:03", "19:00:03", "19:10:03", "19:20:03"};
    int64_t OneDayTimer = dayMs;
    int invitetime = 5;      ///< how much the oldest invitation ages with each check
    int invitemaxtime = 30;  ///< the age at which it is dropped
};

namespace CommonFunManager {

/// The server time at which it is this time of day today.
int64_t TodayAt(std::string_view timeOfDay);
/// The same on the date that the device's own clock shows.
int64_t DeviceDayAt(std::string_view timeOfDay);

/// The `cdtype` of `GetFightRoundcd`.
enum FightRound { nextRound = 1, lastRound };
/// When that round of the god fight starts today; 0 when it has begun.
int64_t GetFightRoundcd(int cdtype);

/// "0" before the window, then the countdown to its end.
std::string CheckActivityisOpen(std::string_view OpenTime, std::string_view EndTime);
/// The countdown to the start, and "00:00:00" from then on.
std::string GetStartResidueTime(std::string_view nTime, std::string_view format);
/// What is left of a window of `ctime` minutes: all of it until it starts.
std::string GetResidueTime(std::string_view nTime, int ctime, std::string_view format);
/// The time of day at which a window of `keep` minutes ends. The hour after midnight is 24.
std::string GetCloseTime(std::string_view starttime, int keep);

/// `lasttime` as a fraction of `ctime` minutes, to four decimals.
double GetTimedouble(int ctime, std::string_view lasttime);
/// The hours, rounded up.
int GetMinutesnum(std::string_view time);
/// The time until `time` as a fraction of 25 minutes, to four decimals.
double GetTimeRate(int64_t time);

/// The attempts left in the fortress cycle, whose days begin at `nTime`.
int GetPenglaiTimes(std::string_view nTime);
/// Ages the oldest invitation, and drops it when it is too old.
void CheckInviteinfo();

}  // namespace CommonFunManager

}  // namespace lantern
