#pragma once

// The red-point rules for rewards that wait to be claimed. Only those that say so write a flag.

#include "base/list.h"

namespace lantern::Database {

// Whether the chapter's star box, counted from 0, is still closed.
bool CheckBoxOpenNew(int chapterid, int boxstate);
bool CheckBoxOpenEliteNew(int chapterid, int boxstate);
// Whether some chapter has the stars for a box that is still closed.
bool CheckDungeonUIRedState();
bool CheckEliteDungeonUIRedState();

bool CheckRoleBookUIHaveAward();

/// For one day of the open-server event: whether any page has a finished task, then the same for each of the four.
List<bool> CheckOpenServerRed(int datanum);
/// The same, also kept in `ServerStartHomeInfo::tabReds`.
List<bool> SetOpenServerDatared(int datanum);

/// One flag for each of the four types of achievement, and one for the point rewards. Writes `RedEnum::Achievered`.
List<bool> GetAchieveRedPoint();
/// The first point reward that is reached and not claimed, or 0. Moves `GameData::pointLevel` past the claimed ones.
int GetPointLevel();

/// Writes `RedEnum::VipTab`.
bool CheckVipScoreGet();
/// Writes `RedEnum::DAILY_TASK`.
bool DailyTaskRedPoint();

}  // namespace lantern::Database
