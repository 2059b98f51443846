/*
 * Answers questions about the player's progress: whether a task has reached a state, and which
 * guide step or group applies. The guide lookups start from the step that GuidManager is running,
 * and GetCurrentGuideID falls back to the group in the player record when none runs. CheckPVEGuide
 * builds on that answer.
 */
#include "base/log.h"
#include "config/rows/global.h"
#include "config/rows/guide.h"
#include "features/guide/guid_manager.h"
#include "model/game_data.h"
#include "model/task.h"

namespace lantern {
namespace {

// The global constants that name the dungeon window's guide steps.
constexpr int firstDungeonStepId = 51001;
constexpr int lastDungeonStepId = 51005;
constexpr int dungeonWindowStepId = 51006;

/// Null unless a guide has started and has a current step.
ConfigGuidInfo::Ptr RunningGuideStep() {
    const GuidManager& guide = GuidManager::Instance();
    return guide.isStart() ? guide.MNowGuidInfo() : nullptr;
}

}  // namespace

bool GameData::CheckTask(int taskid, int wantedState) const {
    if (taskid <= 0) return true;
    if (player->CurTaskID <= 0) {
        LogError("当前角色的任务id = 0");
        return true;
    }
    // Tasks below the current one pass without a lookup, whatever state is asked: with CurTaskID
    // 120, task 119 passes, while 120 and above need an entry in normalTaskInfo.
    if (taskid < player->CurTaskID) return true;
    const auto task = allTaskInfo->normalTaskInfo.ValueOr(taskid);
    return task && task->state >= wantedState;
}

int GameData::GetCurrentGuideID() const {
    const auto step = RunningGuideStep();
    return step ? step->group : player->guide;
}

int GameData::GetCurrenGuideInfoID() const {
    const auto step = RunningGuideStep();
    return step ? step->id : 0;
}

bool GameData::checkGuidIsRun(int guidPiont) const {
    const auto step = RunningGuideStep();
    return step && step->group == guidPiont;
}

int GameData::CheckPVEGuide() const {
    if (player->guide == 0) return 0;
    // Returns the first step whose group is not behind the current one: with groups 3, 5 and 7 and
    // current group 5, the second. A step without a row ends the search.
    for (int constant = firstDungeonStepId; constant <= lastDungeonStepId; ++constant) {
        const auto step = ConfigGuidInfo::Find(GlobalParam(constant));
        if (!step) return 0;
        if (step->group >= GetCurrentGuideID()) return step->id;
    }
    return 0;
}

bool GameData::CheckDungeonUIGuide() const {
    return ConfigGuidInfo::Get(GlobalParam(dungeonWindowStepId))->group == player->guide;
}

}  // namespace lantern
