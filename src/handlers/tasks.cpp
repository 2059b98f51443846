/*
 * Keeps the player's story, daily and guide tasks in step with the server and tells the open
 * windows what changed. A task list is handed on by its type: story tasks replace the held ones,
 * daily tasks renew their red point, and guide tasks yield a hint at the next locked feature.
 * Submitting and refreshing both move the story through Advance, so CurTaskID only grows here. An
 * accepted daily submission or mark box answer requests the daily list again, and that list comes
 * back through ReceivePBTaskListResponse.
 */
#include "config/rows/guide.h"
#include "config/rows/task.h"
#include "data/red_points.h"
#include "data/reward_red_rules.h"
#include "features/guide/guid_manager.h"
#include "handlers/steps.h"
#include "model/red_enum.h"
#include "model/task.h"
#include "net/messages/task.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

// Counts from 1, as the same numbers stand in the answers' type and in the requests for a list.
enum TaskList { storyTasks = 1, dailyTasks, guideTasks };
// The order matters: KeepStoryTasks takes whatever lies below submitted, that is 0 and 1, as still
// open.
enum TaskState { running, completed, submitted };

/// The `ConfigTask::type` of the main story.
constexpr int mainLine = 0;
/// The `ConfigOpenGuide::unlockCondition` of a feature that a dungeon opens; the player's level opens the others.
constexpr int byDungeon = 0;

/// Moves the player on to this task, if it is a later one of the main story.
bool Advance(PlayerInfo& player, int tid) {
    const auto row = ConfigTask::Find(tid);
    // With CurTaskID at 120, the ids 119 and 120 are turned down and 121 is taken, provided its
    // row exists and belongs to the main story.
    if (!row || row->type != mainLine || tid <= player.CurTaskID) return false;
    player.CurTaskID = tid;
    return true;
}

/// Answers whether the main story has moved on.
bool KeepStoryTasks(GameData& session, const google::protobuf::RepeatedPtrField<PBTaskInfo>& tasks) {
    bool advanced = false;
    for (const auto& task : tasks) {
        // Set hands back the stored record, which lets the row be attached at once. Find may come
        // back empty for an unknown id, so configTask can be null.
        session.allTaskInfo->normalTaskInfo.Set(task.tid(), TaskInfo::From(task))->configTask =
            ConfigTask::Find(task.tid());
        // A submitted task is stored but does not move the story. One advance is enough for a true
        // answer, yet the loop goes on so that the remaining tasks are stored too.
        if (task.stat() < submitted && Advance(*session.player, task.tid())) advanced = true;
    }
    return advanced;
}

// An empty list is ignored, and the held tasks survive it. Otherwise they are cleared first,
// because this list is the full one, whereas a refresh only adds to them or overwrites them.
void TakeStoryTasks(GameData& session, const PBTaskListResponse& answer) {
    if (answer.tasks().empty()) return;
    session.allTaskInfo->normalTaskInfo.Clear();
    KeepStoryTasks(session, answer.tasks());
    if (IsOpen("MainBtnUI") && !GUIManager::Instance().FindWindow("MainBtnUI")->IsClosed()) {
        IfOpen("MainBtnUI").Call("ReceivePBTaskListResponse");
    }
    IfOpen("Task_StroyUI").Call("ReceivePBTaskListResponse");
}

void TakeDailyTasks(GameData& session, const PBTaskListResponse& answer) {
    session.dailyTaskInfo->SetDailyTaskInfo(answer);
    Database::DailyTaskRedPoint();
    // The flag is spent only when the window is open to take the news; with the window closed it
    // stays set for a later list.
    if (!session.dailytaskfresh || !IsOpen("DaidlyTaskUI")) return;
    IfOpen("DaidlyTaskUI").Call("HomeInfo");
    session.dailytaskfresh = false;
}

// The two limits differ at equality. A feature with dungeon 105 as its parameter is still locked
// while CurDungeonID is 105 and opens at 106, but one with level 30 is open at level 30.
bool IsLocked(const ConfigOpenGuide& feature, const PlayerInfo& player) {
    if (feature.unlockCondition == byDungeon) return player.CurDungeonID <= feature.unlockParam;
    return player.level < feature.unlockParam;
}

/// Tells the main window of the next feature to unlock, or else whether all is done.
void TakeGuideTasks(GameData& session, const std::shared_ptr<PBTaskListResponse>& answer) {
    // An open guide window takes the whole answer, and nothing below happens then: neither the
    // kept list nor the red point is renewed.
    if (const auto guide = IfOpen("OpenGuideUI")) return guide.Call("ReceivePBTaskListResponse", answer);
    const auto main = IfOpen("MainBtnUI");
    if (!main) return;
    session.pbGuideTaskList = Kept(answer->tasks());
    const bool claimable = std::ranges::count(answer->tasks(), completed, &PBTaskInfo::stat) > 0;
    Database::SetRedbool(RedEnum::GUIDE, claimable);

    // Stays true only if no task is completed or running, so a list of submitted tasks counts as
    // done, and so does an empty one.
    bool allDone = !claimable;
    for (const auto& task : answer->tasks()) {
        if (task.stat() != running) continue;
        allDone = false;
        const auto feature = ConfigOpenGuide::Find(task.tid());
        // A running task whose feature has no row or is already unlocked gives no hint, but it has
        // cleared allDone all the same.
        if (!feature || !IsLocked(*feature, *session.player)) continue;
        const std::string hint = feature->name + "\n" + feature->openCondition;
        return main.Call("ReceiveShowOpenGuideResponse", claimable, hint, task.tid(), allDone);
    }
    // Reached when no locked feature was found; the empty hint and the id 0 stand for that.
    main.Call("ReceiveShowOpenGuideResponse", claimable, std::string(), 0, allDone);
}

void ReceivePBTaskListResponse(NetMessage& message) {
    const auto answer = message.To<PBTaskListResponse>();
    if (Refused(*answer)) return;
    if (answer->type() == storyTasks) TakeStoryTasks(*Session(), *answer);
    if (answer->type() == dailyTasks) TakeDailyTasks(*Session(), *answer);
    if (answer->type() == guideTasks) TakeGuideTasks(*Session(), answer);
}

void ReceivePBTaskSubmitResponse(NetMessage& message) {
    const auto answer = message.To<PBTaskSubmitResponse>();
    // Closed before the refusal is tested, or a refused submission would leave the player waiting.
    Close("WaitingUI");
    if (Refused(*answer)) return;
    const auto session = Session();
    const int tid = answer->tid();
    if (const auto task = session->allTaskInfo->normalTaskInfo.ValueOr(tid)) task->state = submitted;
    // Called for every type of task; Advance itself lets only later tasks of the main story
    // through.
    Advance(*session->player, tid);

    if (answer->type() == storyTasks) {
        IfOpen("MainBtnUI").Call("ReceivePBTaskSubmitResponse", tid, answer->curmark(), answer->allmark());
        IfOpen("Task_StroyUI").Call("ReceivePBTaskSubmitResponse", tid, answer->curmark(), answer->allmark());
        ShowRemappedRewards(Share(answer, answer->rewards()));
    } else if (answer->type() == dailyTasks) {
        ShowRewards(answer->rewards());
        // The marks go to the window at once, while the tasks themselves are renewed when this
        // list arrives.
        Server().SendPBTaskListRequest(dailyTasks);
        IfOpen("DaidlyTaskUI").Call("ReceivePBTaskSubmitResponse", answer->curmark(), answer->allmark());
    } else if (answer->type() == guideTasks && IsOpen("OpenGuideUI")) {
        IfOpen("OpenGuideUI").Call("ReceivePBTaskSubmitResponse", tid);
        ShowRewards(answer->rewards());
    }
}

void ReceivePBTaskRefreshResponse(NetMessage& message) {
    const auto answer = message.To<PBTaskRefreshResponse>();
    if (Refused(*answer)) return;
    // KeepStoryTasks has to stand before InState, because it also stores the tasks: with the order
    // reversed, a refresh outside the city would be lost. The guide starts only if the story moved
    // on while the player is in the city.
    if (answer->type() == storyTasks && KeepStoryTasks(*Session(), answer->tasks()) && InState(GameStatus::HOME)) {
        GuidManager::Instance().CheckGuidStart();
    }
    IfOpen("MainBtnUI").Call("ReceivePBTaskRefreshResponse");
    IfOpen("Task_StroyUI").Call("ReceivePBTaskRefreshResponse");
}

void ReceivePBTaskMarkBoxResponse(NetMessage& message) {
    if (Refused(*message.To<PBTaskMarkBoxResponse>())) return;
    Server().SendPBTaskListRequest(dailyTasks);
    IfOpen("DailyAwardUI").Call("ReceivePBTaskMarkBoxResponse");
}

const HandlerTable handlers = {
    HANDLER(PBTaskListResponse, ReceivePBTaskListResponse),
    HANDLER(PBTaskSubmitResponse, ReceivePBTaskSubmitResponse),
    HANDLER(PBTaskRefreshResponse, ReceivePBTaskRefreshResponse),
    HANDLER(PBTaskMarkBoxResponse, ReceivePBTaskMarkBoxResponse),
};

}  // namespace
}  // namespace lantern
