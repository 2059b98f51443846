/*
 * Answers whether the player may use a feature, by comparing the player, guild and activity data
 * of the session with the config tables. `NeedsLevel` is the shared level test, and it records the
 * missing level as a side effect. Checks that go through it test the level first, so that it is
 * recorded even when other conditions fail too.
 */
#include "features/common/open_checks.h"

#include "config/rows/dungeon.h"
#include "config/rows/global.h"
#include "config/rows/guild.h"
#include "config/rows/shop.h"
#include "data/session.h"
#include "features/common/numbers.h"
#include "features/common/play_times.h"
#include "model/activity.h"
#include "model/guild.h"
#include "model/task.h"

namespace lantern::CommonFunManager {
namespace {

constexpr int fortressGuildLevelId = 26012;

// True when the level is missing. Success leaves `PlayerNeedLevel` as it was, so the value says
// something about a check only if that check failed on the level.
bool NeedsLevel(int level) {
    if (OpenUIbyLevel(level)) return false;
    Session()->PlayerNeedLevel = level;
    return true;
}

}  // namespace

bool OpenUIbyID(int openUIID) {
    const auto player = Session()->player;
    const auto gate = ConfigSystemOpen::Get(openUIID);
    return !NeedsLevel(gate->open) && player->CurDungeonID >= gate->dunid && player->CurTaskID >= gate->taskid;
}

bool OpenUIbyLevel(int level) {
    return Session()->player->level >= level;
}

bool CheckTaskDun(int chap) {
    const auto chapter = ConfigChapter::Find(chap);
    // Uses the plain comparison, so a failure here records no level.
    return chapter && OpenUIbyLevel(chapter->openLevel);
}

bool CheckTaskComplete(int taskID) {
    const int current = Session()->player->CurTaskID;
    // Task ids serve as an order. With 105 as the current task, 104 counts as complete and 106
    // does not; for 105 itself the state decides.
    if (taskID != current) return taskID < current;
    const auto task = Session()->allTaskInfo->normalTaskInfo.ValueOr(taskID);
    return task && task->state > 0;
}

bool CheckShopOpen(int id) {
    return !NeedsLevel(ConfigShopGroup::Get(id)->oparam);
}

bool CheckActivityOpen(const std::string& id) {
    return Session()->activityinfo->allActivityInfodic.Contains(id);
}

bool CheckGuildPost(int checkid) {
    if (checkid != mayStartActivities) return false;
    const auto member = Session()->myguildInfo->guildMember->ValueOr(Session()->player->pid);
    // A player who is missing from the member list has no rights.
    return member && ConfigGuildOffice::Get(member->job)->openActivity > 0;
}

bool CheckGameState(int state) {
    return GetIntValue(Session()->player->state, state);
}

bool CheckPlayUnlock(int playID, const ConfigPlay::Ptr& configPlay) {
    const auto play = configPlay ? configPlay : ConfigPlay::Get(playID);
    const auto player = Session()->player;
    if (NeedsLevel(play->level) || !CheckTaskComplete(play->beforeId)) return false;
    // A `beforeDun` of 0 asks for no dungeon.
    if (play->beforeDun > 0 && player->CurDungeonID < play->beforeDun) return false;
    // Plays without the guild mark are done here; the rest need a guild.
    if (play->isarmy < 1) return true;
    if (player->guiId < 1) return false;
    // The fortress alone also asks for a guild level, which comes from the global parameters.
    return playID != fortressPlay || Session()->myguildInfo->info->level >= GlobalParam(fortressGuildLevelId);
}

}  // namespace lantern::CommonFunManager
