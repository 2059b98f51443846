#pragma once

// Tasks, achievements and the hero collection.

#include "config/rows/ranking.h"
#include "model/task.h"

namespace lantern::Database {

/// The tasks of the main story, unsorted.
HeldList<TaskInfo> GetFirstTaskInfo();
/// The side tasks: finished ones, running ones, then the rest; each part by id.
HeldList<TaskInfo> GetSecondTaskInfo();
/// The tasks whose talk the player has seen. The session shares the settings' list from then on.
List<int> GetTalkTaskList();

/// The player's achievements of the type `id`, by series. Throws for two of one series.
HeldMap<int, AchieveTask> GetAchieve(int id);
/// The last achievement of the series `id`, or -1.
int GetMaxIdInAchieve(int id);
/// The first achievement of each series of the type `id`.
List<int> GetTempStoreAchieve(int id);
// The achievements completed in this session.
void CompleteAchieveAdd(int id);
bool GetCompleteAchieveContain(int id);

/// Whether the server has listed this collection award as waiting.
bool HaveAward(int id);
/// The first collection award that is reached and waits, or null.
ConfigScoreReward::Ptr WaitingScoreReward();
/// The score of that award, or else of the next one.
int GetRoleBookUINextScore();

}  // namespace lantern::Database
