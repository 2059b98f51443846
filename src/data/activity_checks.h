#pragma once

// The red points of the activities. An `id` is a key of `ActivityHome::allActivityInfodic`; one that names no running
// activity is never red, and the setters pass it over.

#include <optional>
#include <span>
#include <string>

namespace lantern::Database {

/// Tells whether an activity deserves a red point.
struct ActivityCheck {
    const char* name;         ///< as scripts call it
    std::optional<int> type;  ///< the `ActivityInfo::type` that it is for
    bool (*isRed)(const std::string& id);
};
std::span<const ActivityCheck> ActivityChecks();

/// Checks the activities whose `state` is 0, and answers whether any is red. One that is red stays so until a script
/// clears it.
bool ActivitylookRed();
/// Lights `RedEnum::Activity` when an activity is red, without checking any.
void SetActivityMainRed();
void SetActivityRed(const std::string& id, int typenum);
void SetActivityLook(const std::string& id, bool type);

/// Sets the `state` of a daily activity.
void SetDailyBoonred(int boonnum, int type);
bool CheckDayliyBoonisOpen(int id);

/// Rebuilds the flags of every day of the open-server event, and answers whether any day is red.
bool CheckOpenServerRed();
/// The first achievement level that asks for at least these points, or else the last; 0 when there are none.
int GetAchieveLevel(int point);

}  // namespace lantern::Database
