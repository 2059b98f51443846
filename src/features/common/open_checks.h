#pragma once

// Whether a feature is open to the player. Where it says so, a check that fails on the player's level leaves the level
// still to reach in `GameData::PlayerNeedLevel`, for the calling script to show.

#include <string>

#include "config/rows/play.h"

namespace lantern::CommonFunManager {

/// Whether the player has reached the level, the dungeon and the task of this `ConfigSystemOpen` row. Leaves the level.
bool OpenUIbyID(int openUIID);
bool OpenUIbyLevel(int level);
/// Whether there is such a chapter, and the player has its level.
bool CheckTaskDun(int chap);
bool CheckTaskComplete(int taskID);
/// Leaves the level.
bool CheckShopOpen(int id);
/// Whether the timed activity with this key is running.
bool CheckActivityOpen(const std::string& id);

/// The one `checkid` that `CheckGuildPost` knows.
inline constexpr int mayStartActivities = 3;
/// Whether the player's office in the guild has this right.
bool CheckGuildPost(int checkid);
/// Whether this bit of `PlayerInfo::state` is set.
bool CheckGameState(int state);

/// Whether the player has the level, the task, the dungeon and the guild that the play needs. Leaves the level.
/// Without `configPlay` the row is that of `playID`.
bool CheckPlayUnlock(int playID, const ConfigPlay::Ptr& configPlay = nullptr);

}  // namespace lantern::CommonFunManager
