/*
 * Leads the player through the guide, one group of steps at a time. `SetCheckGuid` loads the group
 * at the player's guide point, `CheckGuidStart` skips groups whose goal is met and starts the
 * first that is not, and `RunGuide` shows a step. Game events come in through `TellGuide`; one
 * that matches the current step finishes it and brings the next step or group. `mNowGuidInfo` is
 * the current row, while `step` is already the index of the following one once a row is shown.
 */
#include "features/guide/guid_manager.h"

#include <set>

#include "base/log.h"
#include "base/parse.h"
#include "base/search.h"
#include "battle/view/story_hooks.h"
#include "core/change_game.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "features/common/navigation.h"
#include "features/common/open_checks.h"
#include "features/guide/goals.h"
#include "features/guide/guid_pre.h"
#include "features/guide/overlay.h"
#include "features/guide/step_actions.h"
#include "model/player_info.h"
#include "net/send/message_send.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr const char* mainWindow = "MainBtnUI";

// The values of `targetPath` that name no control.
constexpr std::string_view featurePanel = "OpenGuidePanel";
constexpr std::string_view nothingShown = "Wait";

// Tests the conditions in the group's first row; a `dungeon` of 0 asks for none.
bool MayStart(const ConfigGuidInfo& first) {
    const auto session = Session();
    return first.group >= 1 && session->player->level >= first.level &&
           (first.dungeon == 0 || session->CheckDunOver(first.dungeon)) &&
           session->CheckTask(first.task, first.taskstate);
}

void ReturnToMainScreen() {
    const auto session = Session();
    GUIManager::Instance().RecordClear();
    GUIManager::Instance().CloseAllUI();
    session->IsMainEvent = false;
    Open(mainWindow);
    session->ChallengeIndex = 0;
}

/// For the players of whom the server collects statistics.
void RecordProgress(const ConfigGuidInfo& step) {
    constexpr int collectedFlag = 1;
    constexpr int guideStatistic = 4;
    if (CommonFunManager::CheckGameState(collectedFlag))
        MessageSend::Instance().SendCollectInfo(guideStatistic, step.id, "");
}

void HoldBattle(bool paused) {
    CommonFunManager::ChangeFightState(paused ? 1 : 0);
}

void PresentFeatures(const ConfigGuidInfo& step) {
    List<ConfigOpenGuidePanel::Ptr> features;
    for (const std::string& part : Split(step.value2, ',')) {
        // Parts that are not numbers are passed over: "3,x,5" presents the features 3 and 5.
        if (const auto id = TryParse(part)) features.Add(ConfigOpenGuidePanel::Find(*id));
    }
    OpenWith("OpenGuidePanelUI").Call("SetShowInfo", features);
}

void TellStory(int storyId) {
    const auto main = GUIManager::Instance().FindWindow(mainWindow);
    // Noted before the windows close, because the story is told below whether it started from the
    // main screen.
    const bool leavesMainScreen = main && main->IsShow();
    if (leavesMainScreen) {
        Unchecked(mainWindow).Call("SetOpenStory", true);
        GUIManager::Instance().CloseAllUI();
    }
    CommonFunManager::OpenStory(storyId, 0, leavesMainScreen ? 1 : 0);
}

}  // namespace

void TellGuide(GuidFinType event, const std::string& name) {
    // An event that comes before the manager exists is dropped; it does not create one.
    if (GuidManager* guide = GuidManager::Existing()) Guarded("guide", [&] { guide->CheckNextGuid(event, name); });
}

void GuidManager::SetCheckGuid() {
    addList = DataManager::GetGuidInfoList(Session()->player->guide).value_or(List<ConfigGuidInfo::Ptr>());
    mNowGuidInfo = addList.empty() ? nullptr : addList[0];
    // With no rows, `step` and `bStart` stay as they are; the callers here come with `bStart`
    // already false.
    if (!mNowGuidInfo) return;
    step = 0;
    bStart = false;
}

void GuidManager::CheckGuidStart() {
    // Skipping relies on the guide point having moved when `SetCheckGuid` reads it. If the same
    // group comes up again, this set notices and ends the loop.
    std::set<int> passed;
    while (!bStart && mNowGuidInfo && MayStart(*mNowGuidInfo)) {
        const auto first = mNowGuidInfo;
        // A group that names no next point is started even when its goal is met, since there is
        // nothing to skip to.
        if (!CommonFunManager::CheckGuidState(first->group) || NextGuidePoint() == 0) {
            if (first->nextid > 0) MessageSend::Instance().SendPlayerGuide(first->nextid);
            return StartGuide();
        }
        if (!passed.insert(first->group).second) return LogError("the guide's group {} follows itself", first->group);
        MessageSend::Instance().SendPlayerGuide(NextGuidePoint());
        SetCheckGuid();
    }
}

void GuidManager::StartGuide() {
    if (!mNowGuidInfo) return;
    bStart = true;
    step = 0;
    // Must come before `RunGuide`, as it may move `step` past the first row.
    CheckStart();
    RunGuide();
}

void GuidManager::CheckStart() {
    const auto first = mNowGuidInfo;
    if (!first->defultWindow.empty() && IsOpen(first->defultWindow)) {
        SendOver();
        // `moveto` counts from 1: 3 leads to index 2. With 0 the guide goes on to index 1, as the
        // open window has already done the first step's work.
        step = first->moveto > 0 ? first->moveto - 1 : step + 1;
    } else if (CommonFunManager::IsHomeState() && first->targetPath != nothingShown) {
        ReturnToMainScreen();
    }
}

// Shows one step and returns; the loop goes round again only when a step's target is missing and
// its `moveto` names another.
void GuidManager::RunGuide() {
    if (IsChangeGame() || !bStart || !mNowGuidInfo) return;
    std::set<int> missed;
    while (true) {
        RecordProgress(*mNowGuidInfo);
        // `mNowGuidInfo` is still the row before the one about to be shown, or the first row at
        // the start of a group, so its `ex` decides whether the battle is held.
        HoldBattle(mNowGuidInfo->ex == pauseBattle || mNowGuidInfo->ex == keepBattlePaused);
        // Past the last row the group is over. `mNowGuidInfo` must still be the finished row here,
        // because `EndGroup` sends its next point.
        if (!addList.HasIndex(step)) return EndGroup();

        DestroyOverlay();
        // The index moves on first, as the step may be finished while it is being shown.
        const auto shown = mNowGuidInfo = addList[step++];
        if (Show(shown)) break;
        if (mNowGuidInfo != shown) return;  // the script of its copy has moved the guide on, and then failed

        if (shown->moveto == 0) return EndGroup();
        // Ends a ring of jumps: if the step with id 2 leads to 5 and 5 back to 2, both without a
        // target, the second visit to 2 ends the group.
        if (!missed.insert(shown->id).second) {
            LogError("the guide's step {} has no target, and its jumps lead back to it", shown->id);
            return EndGroup();
        }
        step = shown->moveto - 1;
    }
    // After a jump over a missing target the battle runs on, even if the missed row's `ex` has
    // just held it.
    if (!missed.empty()) HoldBattle(false);
}

// False means that the overlay could not be built, which makes `RunGuide` look for a jump. Feature
// panels, stories and waiting steps have no overlay and count as shown.
bool GuidManager::Show(const ConfigGuidInfo::Ptr& shown) {
    if (shown->targetPath == featurePanel) {
        PresentFeatures(*shown);
    } else if (shown->storyid > 0) {
        TellStory(shown->storyid);
    } else if (shown->targetPath != nothingShown) {
        const auto overlay = BuildGuideOverlay(shown);
        if (!overlay) return false;
        if (bStart && mNowGuidInfo == shown) {
            mGuidObj = overlay;
        } else {
            overlay->Destroy();  // the script of its copy has finished the step already
        }
    }
    return true;
}

void GuidManager::CheckNextGuid(GuidFinType checkType, const std::string& checkName) {
    if (!bStart || !mNowGuidInfo) return;
    // Both the kind of event and its name must match the current step; other events are ignored,
    // so callers may report freely.
    if (static_cast<int>(checkType) != mNowGuidInfo->over || checkName != mNowGuidInfo->value1) return;
    SendOver();
    RunGuide();
    // Still running means that the next step is waiting for its event. Otherwise the group has
    // ended, and the one after it may start at once.
    if (bStart) return;
    SetCheckGuid();
    CheckGuidStart();
}

void GuidManager::SendOver() const {
    // Once the player's point has left this group nothing is sent, so a late step cannot set the
    // point back.
    if (mNowGuidInfo->nextid > 0 && mNowGuidInfo->group == Session()->player->guide)
        MessageSend::Instance().SendPlayerGuide(mNowGuidInfo->nextid);
}

void GuidManager::EndGroup() {
    HoldBattle(false);
    // Must come before `GuidOver`, which clears the `mNowGuidInfo` that `SendOver` reads.
    SendOver();
    GuidOver();
}

void GuidManager::GuidOver() {
    ClearGuide();
    SetCheckGuid();
}

void GuidManager::GuidRun(int index, bool bOver) {
    bStart = !bOver;
    if (bOver) return SetCheckGuid();
    step = index;
    // An index outside the group leaves no current row, and `RunGuide` then returns without doing
    // anything.
    mNowGuidInfo = addList.HasIndex(step) ? addList[step] : nullptr;
}

void GuidManager::JumpGuild() {
    // Read before `GuidOver` replaces the rows it is taken from. A result of 0 means that there is
    // nowhere to jump, and the group goes on.
    const int next = NextGuidePoint();
    if (next == 0) return;
    MessageSend::Instance().SendPlayerGuide(next);
    HoldBattle(false);
    GuidOver();
    CheckGuidStart();
}

void GuidManager::ClearGuide() {
    mNowGuidInfo = nullptr;
    DestroyOverlay();
    step = 0;
    bStart = false;
}

// It stands until the frame ends, so that the copy which was clicked still runs its handler. Its timer stops now, or a
// second fixed step of this frame could finish the next step too.
void GuidManager::DestroyOverlay() {
    const auto overlay = std::exchange(mGuidObj, nullptr);
    if (!overlay) return;
    if (const auto parts = overlay->GetInChildren<GuidPre>()) parts->SetEnabled(false);
    overlay->Destroy();
}

// Takes the first positive `nextid` in the group, which need not be in its first row; 0 stands for
// none.
int GuidManager::NextGuidePoint() const {
    const auto naming = FirstWhere(addList, [](const auto& row) { return row->nextid > 0; });
    return naming ? naming->nextid : 0;
}

void GuidManager::CheckFightUIGuid() const {
    if (const auto current = mNowGuidInfo)
        Guarded("guide", [&] { Unchecked("FightUI").CallIfDefined("ReleaseGuideUIInfo", current->id); });
}

bool GuidManager::CheckEndNowGuild() const {
    if (!mNowGuidInfo) return false;
    const int point = Session()->player->guide;
    if (mNowGuidInfo->id == point) return step == 0;
    return mNowGuidInfo->id < point && step > addList.Count();
}

}  // namespace lantern
