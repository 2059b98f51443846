/*
 * Covers answers about task lists, submitted tasks, titles and achievements. The type field of a
 * task answer decides its path: 1 is the story, 2 the daily tasks and 3 the locked features, each
 * with its own window calls and follow-up. The title rows depend on history, since a list is
 * compared with the one received before it; that is why they replay the shared list first.
 */
#include "config/rows/guide.h"
#include "config/rows/task.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

// Supplies the configuration that the story and feature rows need. The answers also name ids with
// no row here, 2000 and 3, to show that such entries do not upset the result.
void PutTasks() {
    // In the story row the answer becomes CurTaskID 1006: 1007 comes later but has type 1, 1008 is
    // already in state 2, and 2000 has no row. All five are stored nevertheless.
    PutRows<ConfigTask>({{.id = 1005}, {.id = 1006}, {.id = 1007, .type = 1}, {.id = 1008}});
    // Feature 1 comes first in the answer, but feature 2 is the one expected as locked. Its name
    // and openCondition are joined by a line break, giving "Pets" above "at 40".
    PutRows<ConfigOpenGuide>(
        {{.id = 1, .unlockParam = 101},
         {.id = 2, .name = "Pets", .openCondition = "at 40", .unlockCondition = 1, .unlockParam = 40}});
}

// As the first list it marks nothing; replayed in .after it makes 1 and 7 the known titles for the
// rows that follow.
const AnswerText titles = {"PBTItleHomeResponse", "forever: 1 limit {tid: 7}"};

// Trace of the later title list: 1 is known, 2 and 8 are new, and 7, marked by .given, is gone, so
// the marks end as 2 and 8. In the expiry row the repeated 2 and 8 collapse to one each and the
// known 1 and 7 are left out, so the window receives one title in each list. A push with a new
// timed title but no new permanent one leaves the stored 7 in place.
const HandlerCase cases[] = {
    {.what = "the story moves to its latest open task",
     .prepare = PutTasks,
     .open = {"MainBtnUI"},
     .answer = {"PBTaskListResponse",
                "type: 1 tasks {tid: 1005} tasks {tid: 1006 stat: 1} tasks {tid: 1007} tasks {tid: 1008 stat: 2} tasks "
                "{tid: 2000}"},
     .effects = {"MainBtnUI.ReceivePBTaskListResponse()"},
     .then = {{"{game.player.CurTaskID, game.allTaskInfo.normalTaskInfo.Count, "
               "game.allTaskInfo.normalTaskInfo[1007].configTask.type}",
               "{1006, 5, 1}"}}},
    {.what = "an empty story list changes nothing",
     .after = {{"PBTaskRefreshResponse", "type: 1 tasks {tid: 1005}"}},
     .open = {"MainBtnUI"},
     .answer = {"PBTaskListResponse", "type: 1"},
     .then = {{"game.allTaskInfo.normalTaskInfo.Count", "1"}}},
    {.what = "the first locked feature is named",
     .prepare = PutTasks,
     .open = {"MainBtnUI"},
     .answer = {"PBTaskListResponse", "type: 3 tasks {tid: 1} tasks {tid: 2} tasks {tid: 3 stat: 1}"},
     .effects = {"MainBtnUI.ReceiveShowOpenGuideResponse(true, \"Pets\nat 40\", 2, false)"},
     .then = {{"game.RedStateDic[12]", "true"}}},
    {.what = "every feature is done",
     .open = {"MainBtnUI"},
     .answer = {"PBTaskListResponse", "type: 3 tasks {tid: 1 stat: 2}"},
     .effects = {R"(MainBtnUI.ReceiveShowOpenGuideResponse(false, "", 0, true))"}},
    {.what = "a refused submission ends the wait",
     .open = {"WaitingUI"},
     .answer = {"PBTaskSubmitResponse", "result: 'no'"},
     .effects = {"close WaitingUI", "note no"}},
    {.what = "a story task is submitted",
     .prepare = PutTasks,
     .after = {{"PBTaskListResponse", "type: 1 tasks {tid: 1005 stat: 1}"}},
     .open = {"Task_StroyUI"},
     .answer = {"PBTaskSubmitResponse", "type: 1 tid: 1005 curMark: 1 allMark: 2 rewards {key: 2 value: 5}"},
     .effects = {"Task_StroyUI.ReceivePBTaskSubmitResponse(1005, 1, 2)", "reward Unknown ID:502×5"},
     .then = {{"game.allTaskInfo.normalTaskInfo[1005].state", "2"}}},
    {.what = "a daily task is submitted",
     .answer = {"PBTaskSubmitResponse", "type: 2 rewards {key: 1002 value: 5}"},
     .effects = {"reward coins×5", "send PBTaskListRequest {type: 2}"}},
    {.what = "a feature's reward needs its window",
     .answer = {"PBTaskSubmitResponse", "type: 3 rewards {key: 1002 value: 5}"}},
    {.what = "the first list marks no title", .answer = titles, .then = {{"game.ShowTitleRed.Count", "0"}}},
    {.what = "a later list marks the new and unmarks the expired",
     .after = {titles},
     .given = "game.ShowTitleRed:Add(7)",
     .answer = {"PBTItleHomeResponse", "forever: [1, 2] limit {tid: 8}"},
     .then = {{"{game.ShowTitleRed.Count, game.ShowTitleRed[0], game.ShowTitleRed[1]}", "{2, 2, 8}"}}},
    {.what = "a push of timed titles alone is dropped",
     .after = {titles},
     .open = {"chenghaoUI"},
     .answer = {"PBTitleRefresh", "ever: 1 limit {tid: 8}"},
     .then = {{"game.TittleLimit[0].tid", "7"}}},
    {.what = "a title expires",
     .after = {titles},
     .given = "function Told(i) return Recorded['chenghaoUI.RefreshTittle'][i] end",
     .open = {"chenghaoUI"},
     .answer = {"PBTitleRefresh", "ever: [1, 2, 2] limit {tid: 7} limit {tid: 8} limit {tid: 8} remove: 6"},
     .effects = {"chenghaoUI.RefreshTittle(<List>, <List>)", "note 您有称号已到期"},
     .then = {{"{Told(1).Count, Told(1)[0], Told(2).Count, Told(2)[0].tid}", "{1, 2, 1, 8}"}}},
    {.what = "the next achievement",
     .open = {"AchievementUI"},
     .answer = {"PBAchieveRewardResponse", "next {param: [4, 5]}"},
     .effects = {"AchievementUI.ShowNext(4)", "send PBAchieveHomeRequest {}"}},
};
// The prefix keeps these tests apart from the other instantiations of HandlerCases, so it must
// stay unique.
INSTANTIATE_TEST_SUITE_P(Tasks, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
