/*
 * Answers questions about tasks, achievements and collection awards by filtering what the session
 * holds against the matching config rows. Results are worked out anew on each call, so they follow
 * the session as it stands. For the collection, HaveAward tells whether an award waits,
 * WaitingScoreReward uses it to pick a row, and GetRoleBookUINextScore shows that row's score
 * before the next one's.
 */
#include "data/progress.h"

#include <algorithm>

#include "base/search.h"
#include "base/sort.h"
#include "config/rows/task.h"
#include "data/session.h"
#include "features/common/settings_stores.h"

namespace lantern::Database {
namespace {

enum TaskType { mainTask, sideTask };

HeldList<TaskInfo> TasksOfType(TaskType type) {
    return Session()->allTaskInfo->normalTaskInfo.Values().Where(
        [&](const auto& task) { return task->configTask->type == type; });
}

}  // namespace

HeldList<TaskInfo> GetFirstTaskInfo() {
    return TasksOfType(mainTask);
}

HeldList<TaskInfo> GetSecondTaskInfo() {
    auto tasks = TasksOfType(sideTask);
    // False sorts before true, hence the negated tests: finished task 9 gives (false, true, 9) and
    // precedes running task 2 with (true, false, 2).
    SortBy(tasks, [](const auto& task) {
        return std::tuple(task->state != TaskState::finished, task->state != TaskState::running, task->tid);
    });
    return tasks;
}

List<int> GetTalkTaskList() {
    return Session()->TalkTaskIDList = CommonFunManager::PlayerSettings()->TalkTaskIDList;
}

HeldMap<int, AchieveTask> GetAchieve(int id) {
    auto tasks =
        Session()->achieve.Where([&](const auto& task) { return ConfigAchieveTask::Get(task->cfg)->type == id; });
    SortBy(tasks, [](const auto& task) { return task->cfg; });
    HeldMap<int, AchieveTask> bySeries;
    for (const auto& task : tasks) bySeries.Add(ConfigAchieveTask::Get(task->cfg)->tid, task);
    return bySeries;
}

int GetMaxIdInAchieve(int id) {
    int last = -1;
    for (const auto& row : ConfigAchieveTask::All()) {
        // The largest id wins wherever its row stands, so this does not rely on the table's order.
        if (row->tid == id) last = std::max(last, row->id);
    }
    return last;
}

List<int> GetTempStoreAchieve(int id) {
    List<int> heads;
    std::optional<int> series;
    for (const auto& row : ConfigAchieveTask::All()) {
        // Only the series taken last is compared, so rows of one series must stand together within
        // the type: series 5, 5, 6 give two heads, but 5, 6, 5 would give three.
        if (row->type != id || row->tid == series) continue;
        series = row->tid;
        heads.Add(row->id);
    }
    return heads;
}

void CompleteAchieveAdd(int id) {
    Session()->HaveCompletedAchievement.Add(id);
}

bool GetCompleteAchieveContain(int id) {
    return Session()->HaveCompletedAchievement.Contains(id);
}

bool HaveAward(int id) {
    // The list can be null, which counts as no award waiting.
    const auto waiting = Session()->getAwardIDList;
    return waiting && waiting->Contains(id);
}

ConfigScoreReward::Ptr WaitingScoreReward() {
    const int score = Session()->curScore;
    return FirstWhere(ConfigScoreReward::All(),
                      [&](const auto& row) { return row->score <= score && HaveAward(row->id); });
}

int GetRoleBookUINextScore() {
    const auto next = ConfigScoreReward::Get(Session()->nextScoreAwardID);
    const auto waiting = WaitingScoreReward();
    return (waiting ? waiting : next)->score;
}

}  // namespace lantern::Database
