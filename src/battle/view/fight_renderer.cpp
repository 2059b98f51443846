/*
 * Runs the battle on screen as a state machine that advances by one Update per frame.
 * StartPveFight clears the old state, InitializePveInfo supplies a wave, and StartFight builds the
 * scene, which needs both. Each state then hands the frame to the wave director, the step player
 * or the animation, and these move the machine on through SetState. A pause or show sets the
 * current state aside in saveFightState_, where SetState keeps changing it until the hold ends.
 * Update returns true when the running step is done and the caller should begin another.
 */
#include "battle/view/fight_renderer.h"

#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/story_hooks.h"
#include "config/rows/dungeon.h"
#include "config/rows/story.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "effects/bloom.h"
#include "model/dungeon.h"
#include "model/player_info.h"
#include "platform/engine/scene/time.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using enum FightRenderer::CurrentFightState;

constexpr int littleMonstersNote = 12005;

Ref<AnimationPlayer> StartAnimation() {
    const auto hook = MapManager::Instance()->startSceneAni;
    return hook ? hook->ani : nullptr;
}

}  // namespace

std::shared_ptr<const ConfigDungeon> StoryDungeon(FightType type) {
    if (IsChangeGame()) return nullptr;
    if (type == FightType::NORMAL) return ConfigDungeon::Find(Session()->CurrentFightDungeonID);
    return type == FightType::CREATEPLAYER ? ConfigDungeon::Find(OpeningDungeon()) : nullptr;
}

int OpeningDungeon() {
    constexpr int ofFirstRole = 10000;
    constexpr int ofOtherRoles = 10001;
    return Session()->player->role == 1 ? ofFirstRole : ofOtherRoles;
}

void FightRenderer::StartPveFight(FightType type, ReplayHost* replay) {
    curFightType_ = type;
    areanState_ = replay;
    rig.MainCamera = GameManager::Instance().mainCamera;
    rig.GUICamera = GameManager::Instance().guiCamera;
    curFightState_ = Waiting;
    CurRecordTurnEnd_ = ended_ = pauseState_ = false;
    onResume_ = {};
    turn_ = 1;
    enemyIndex = curStageIndex_ = 0;
    waitingReplaceHeroTime_ = 0;
    recordTurn = nullptr;
    showAnim.ExitFight();
    step.Stop();
    director.Reset();
    played.Clear();
}

void FightRenderer::InitializePveInfo(std::shared_ptr<RecordTurn> wave) {
    oldRecordTurn = std::exchange(recordTurn, std::move(wave));
    played.OpenWave(Required(recordTurn, "the wave"));
    const auto variant = MapManager::Instance()->setExScene;
    // The scene variant is put up only in the wave whose number equals its checkturn.
    if (variant && variant->checkturn == FightManager::Instance().Turn()) variant->SetScene();
}

void FightRenderer::StartFight() {
    actors.Clear();
    rig.CreateCameraMoveRoot();
    // Needs the root built just before, and enemyIndex, from which Anchors picks the group.
    rig.ResetCameraToStartFight(Anchors(), MapManager::Instance()->resetCameraRotation);
    roots.Create();
    CheckStory();
    // A story that was opened holds the presenter, so the start animation waits for its end;
    // without one it starts at once.
    WhenResumed([this] { StartShow(); });
    if (curFightType_ == FightType::GOLDCOIN && Session()->goldDungeonFightInfo->littleMonsterCount >= 1) {
        ShowNote(littleMonstersNote);
    }
}

void FightRenderer::StartShow() {
    if (const auto animation = StartAnimation()) animation->Play();
    SetState(CurrentFightState::StartShow);
}

bool FightRenderer::CheckStory() {
    const auto dungeon = StoryDungeon(curFightType_);
    if (!dungeon) return false;
    const int slot = curStageIndex_++;
    // A slot past the end of the list reads as 0, which counts as no story.
    const int story = dungeon->story.HasIndex(slot) ? dungeon->story[slot] : 0;
    if (story <= 0 || !ConfigStory::Find(story)) return false;
    CommonFunManager::OpenStory(story, 0, 0);
    return true;
}

bool FightRenderer::Update() {
    if (ended_) return false;
    switch (curFightState_) {
        case Fight:
        case End: return UpdateFight();
        case RunIntoScene: director.RunintoScene(); break;
        case Waiting: director.Waiting(); break;
        case RunNextPos: director.RunToNextPosNew(); break;
        case MoveToTargetPos: director.MoveToTargetPos(); break;
        case Jump: Skip(); break;
        case SetTime: UpdateReplaceTimer(); break;
        case CurrentFightState::StartShow:
            // A map without a start animation goes on in the first frame.
            if (!StartAnimation() || !StartAnimation()->IsPlaying()) director.FightStartCallBack();
            break;
        case WaitFightEnd:
            if (actors.CheckAllPlayOver()) CheckMoveNext();
            break;
        case Pause:
        case Show: break;
    }
    return false;
}

bool FightRenderer::UpdateFight() {
    // While the animation runs, neither the step nor the end of the wave is looked at, so the last
    // blow is seen in full.
    if (!showAnim.IsOver()) {
        showAnim.Update();
        return false;
    }
    if (!CurRecordTurnEnd_) return step.IsDone();
    // After EndTurn no further step is asked for; the actors must finish playing before
    // CheckMoveNext runs.
    SetState(WaitFightEnd);
    return false;
}

void FightRenderer::BeginRound(const RecordRound& round) {
    played.AddStep(round);
    step.Begin(round);
}

void FightRenderer::WaitReplaceTimer(float seconds) {
    waitingReplaceHeroTime_ = seconds;
    SetState(SetTime);
}

void FightRenderer::UpdateReplaceTimer() {
    // Unscaled time keeps this wait equally long at any battle speed.
    waitingReplaceHeroTime_ -= Time::UnscaledDelta();
    // The counter has reached zero here, which is what lets SetState accept Fight.
    if (waitingReplaceHeroTime_ <= 0) SetState(Fight);
}

void FightRenderer::BeginTurn(int wave) {
    turn_ = wave;
    // Wave 3 stands at group 2, for example, while ORE stays at group 0. Where the team moves by
    // enemy team, the index is left as it is.
    if (!MovesByEnemyTeam(curFightType_)) enemyIndex = curFightType_ == FightType::ORE ? 0 : wave - 1;
    Session()->fightInfo->SetTurnNum(wave);
}

void FightRenderer::CheckMoveNext() {
    CurRecordTurnEnd_ = false;
    director.CheckMoveNext();
    if (areanState_) areanState_->PrepareNextWave();
}

void FightRenderer::SetState(CurrentFightState state) {
    // Jump and the end are final for this method; they are left only by code that writes the state
    // directly.
    if (ended_ || curFightState_ == Jump) return;
    if (state == Fight && waitingReplaceHeroTime_ > 0) return;  // that wait ends in `Fight`
    (pauseState_ ? saveFightState_ : curFightState_) = state;
}

void FightRenderer::Hold(CurrentFightState as, bool state) {
    // Asking for the hold state already in force does nothing, so a second pause cannot overwrite
    // the saved state.
    if (state == pauseState_ || curFightState_ == Jump) return;
    pauseState_ = state;
    if (state) {
        saveFightState_ = std::exchange(curFightState_, as);
    } else {
        curFightState_ = saveFightState_;
        // The state is restored and the callback taken out before it runs, so it may hold the
        // presenter again and leave a new callback.
        if (onResume_) std::exchange(onResume_, {})();
    }
}

void FightRenderer::WhenResumed(Callback then) {
    if (pauseState_) {
        // There is room for one callback: a later one replaces it.
        onResume_ = std::move(then);
    } else {
        then();
    }
}

void FightRenderer::AfterShow(const Callback& open, Callback then) {
    if (!Guarded("A show cannot be opened", open)) CommonFunManager::UseSkillOver();
    // Checked after `open`, which may itself have ended the presentation; `then` is dropped in
    // that case.
    if (!ended_) WhenResumed(std::move(then));
}

void FightRenderer::SetFightStateEnd() {
    ended_ = true;
    // Written directly, because SetState refuses every change once ended_ is set.
    curFightState_ = End;
    pauseState_ = false;
    onResume_ = {};
    Time::SetScale(1);
    step.Stop();
    showAnim.ExitFight();
    spotlight.Restore();
    if (const auto map = MapManager::Instance(); map && map->setExScene) map->setExScene->ResetScene();
    if (!rig.MainCamera) return;
    if (const auto bloom = rig.MainCamera->Object().Get<PostBloom>()) bloom->Destroy();
}

void FightRenderer::JumpFight() {
    // Written past SetState, so a skip also works during a hold; the teardown follows in the next
    // Update. Only a replay gets here, so Skip can use areanState_ unchecked.
    if (areanState_ && !ended_) curFightState_ = Jump;
}

void FightRenderer::Skip() {
    DestroyFightResource();
    areanState_->JumpFight();
}

void FightRenderer::DestroyFightResource() {
    step.Stop();
    showAnim.ExitFight();
    spotlight.Restore();
    actors.Clear();
    rig.Destroy();
    roots.Destroy();
}

}  // namespace lantern
