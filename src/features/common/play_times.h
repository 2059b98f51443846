#pragma once

// When the plays of `ConfigPlay` are open. An `OpenTime` is a time of day, or "0" for no window; a `continueTime` is
// in minutes.

#include <cstdint>
#include <string_view>

#include "config/rows/play.h"

namespace lantern::CommonFunManager {

/// The guilds' fortress battle has a schedule of its own: applications from Monday and Thursday until 18:00 of the
/// next day, and then the battle for 24 hours.
inline constexpr int fortressPlay = 15;

/// A `checkType`. Any other value asks whether today takes applications.
enum PlayCheck { playIsOpen = 1, playTakesApplications, playIsOpenToPlayer };

bool CheckPlayOpenThisDay(int playID, int checkType);
/// Without `configPlay` the row is that of `playID`.
bool CheckPlayOpen(int playID, int checkType, const ConfigPlay::Ptr& configPlay = nullptr);
/// Whether now lies in today's window, which has one second of grace at its end.
bool CheckPlayOpen(std::string_view OpenTime, int continueTime);
bool Checkplayisapply(int playid);

// Each of these answers 0 when there is no such window or period.
int64_t GetPlayEndTime(std::string_view OpenTime, int continueTime);
/// The time left in the window; negative after it.
int64_t GetPlayOverTime(std::string_view OpenTime, int continueTime);
/// When the window that is open now ends.
int64_t GetPlayOverTime(int playID);
int64_t GetPlayApplyOverTime(int playid);

}  // namespace lantern::CommonFunManager
