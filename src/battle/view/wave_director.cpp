// The run-in, and the opening of a wave.

#include "battle/view/wave_director.h"

#include "assets/prefabs_factory.h"
#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/motion.h"
#include "battle/view/role_clips.h"
#include "battle/view/story_hooks.h"
#include "config/rows/dungeon.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "data/session.h"

namespace lantern {
namespace {

using State = FightRenderer::CurrentFightState;

// Seconds.
constexpr float waitingHeroBornTimeCount = 2;
constexpr float entranceClipTime = 2;
// A minimum: an actor that asked for a longer wait through `WaitAtLeast` prolongs it.
constexpr float waveBannerTime = 2;
constexpr float startEffectTime = 1.5F;

// A distance in scene units, not a time: how near each actor must be to its anchor.
constexpr float endOfRunIn = 0.5F;

Task SetStarFightFx() {
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    if (!prefabs.CheckPrefab(PrefabsFactory::UIPREFAB, battleStartEffect)) {
        co_await prefabs.LoadPrefab(PrefabsFactory::UIPREFAB, battleStartEffect);
    }
    if (const auto model = prefabs.GetGUIPrefab(battleStartEffect)) {
        const auto effect = model->Copy();
        effect->SetLayerInChildren(LayerIndex(Layer::GUI));
        effect->Destroy(startEffectTime);
    }
}

// Waves count from 1 and the list from 0, so wave 3 reads index 2. An unknown dungeon, or a wave
// beyond the list, gives 0, which means no boss.
template <class Dungeon>
int BossOf(int dungeonId, int wave) {
    const auto dungeon = Dungeon::Find(dungeonId);
    return dungeon && dungeon->bossModel.HasIndex(wave - 1) ? dungeon->bossModel[wave - 1] : 0;
}

/// The boss that this wave introduces, if above 0.
int checkShowBoss(FightType type, int wave) {
    if (type == FightType::NORMAL) return BossOf<ConfigDungeon>(Session()->CurrentFightDungeonID, wave);
    if (type == FightType::ELITEDUNGEON) return BossOf<ConfigEliteDungeon>(Session()->CurrentFightEliteDungeonID, wave);
    return 0;
}

RunIntoSceneType RunInType() {
    return MapManager::Instance()->mapManagerTransInfo._0_runIntoSceneType;
}

}  // namespace

void WaveDirector::Reset() {
    WaitCallBack_ = nullptr;
    curWaitingTime_ = 0;
}

// Restarts the clock, so each step measures its wait from its own beginning. A step that calls
// this hands over to the next one, which `Waiting` runs from then on.
void WaveDirector::WaitWith(WaitingDoSomeThing step) {
    curWaitingTime_ = 0;
    WaitCallBack_ = step;
    renderer_.SetState(State::Waiting);
}

// The step may be empty while the state is still `Waiting`, as when `CreateRoleEnemy` has cleared
// it for a boss introduction.
void WaveDirector::Waiting() {
    if (WaitCallBack_) std::invoke(WaitCallBack_, this);
}

// Adds the frame before comparing: with frames of 0.5 seconds, a wait of 2 is over on the fourth
// call.
bool WaveDirector::HasWaited(float seconds, float frameTime) {
    curWaitingTime_ += frameTime;
    return curWaitingTime_ >= seconds;
}

// Setting the length back to 0 keeps a long wait from carrying over into the next `WaitAtLeast`,
// which takes the larger value.
bool WaveDirector::WaitIsOver(float frameTime) {
    if (!HasWaited(waitingTimeCount_, frameTime)) return false;
    waitingTimeCount_ = 0;
    return true;
}

// The loop does not stop at the first straggler, because every actor has to take its step in this
// frame. Distances are measured before the step, so an arrival is noticed one frame later.
bool WaveDirector::MoveTeam(float nearEnough) const {
    bool allArrived = true;
    for (const auto& actor : renderer_.actors.GetShowActorList(true)) {
        const Vec3 anchor = renderer_.Anchors().Slot(true, actor->TmpID).Position();
        if (glm::distance(actor->Object().Position(), anchor) > nearEnough) allArrived = false;
        StepTowards(actor->Object(), anchor, speeds_.RunToPosSpeed);
    }
    return allArrived;
}

// Only `RunIntoScene` makes the team run to its anchors. The other entrances share the wait of
// `WaitMyheroBorn`, which then tells them apart.
void WaveDirector::FightStartCallBack() {
    speeds_.RunToPosSpeed = RigSpeeds::usualRun;
    if (!IsChangeGame()) GameManager::Instance().StartTask(SetStarFightFx());
    renderer_.rig.JumpTo(renderer_.Anchors());
    if (RunInType() == RunIntoSceneType::RunIntoScene) {
        renderer_.SetState(State::RunIntoScene);
    } else {
        WaitWith(&WaveDirector::WaitMyheroBorn);
    }
    renderer_.actors.CreateRole(true);
}

void WaveDirector::RunintoScene() {
    if (!MoveTeam(endOfRunIn)) return;
    renderer_.actors.ActorDoAnim(RoleClip::stand);
    WaitWith(&WaveDirector::CreateRoleEnemy);
}

// Once the 2 seconds are over there are three ways on: a clip moves the root that carries the
// team, `LocalBorn` goes straight to the enemies, and any other type takes the elevator.
void WaveDirector::WaitMyheroBorn() {
    if (!HasWaited(waitingHeroBornTimeCount, Time::Delta())) return;
    const MapManagerTransInfo& info = MapManager::Instance()->mapManagerTransInfo;
    if (RunInType() == RunIntoSceneType::RunIntoScenePlayAnim) {
        renderer_.actors.ActorDoAnim(RoleClip::move);
        // The team has to be on the moving root before the clip starts, or the root would move
        // without it.
        Board();
        const auto player = renderer_.roots.RoleManagerMoveRoot->GetOrAdd<AnimationPlayer>();
        player->AddClip("TransAnimClip0", info.TransAnimClip0);
        player->PlayQueued("TransAnimClip0");
        return WaitWith(&WaveDirector::WaitRunIntoSceneAnim);
    }
    renderer_.actors.ActorDoAnim(RoleClip::stand);
    if (RunInType() == RunIntoSceneType::LocalBorn) return WaitWith(&WaveDirector::CreateRoleEnemy);
    Board();
    StartElevator(info.ElevatorObj0, /*carriesTeam=*/true);
    WaitWith(&WaveDirector::WaitElevatorMove);
}

// The wait is fixed at 2 seconds, whatever the length of the clip. The player is stopped first so
// that it no longer drives the root, which is then reset and put at the camera's anchor before the
// team gets off.
void WaveDirector::WaitRunIntoSceneAnim() {
    if (!HasWaited(entranceClipTime, Time::Delta())) return;
    SceneObject& carrier = *renderer_.roots.RoleManagerMoveRoot;
    carrier.Require<AnimationPlayer>()->Stop();
    carrier.ResetLocalPose();
    carrier.SetPosition(renderer_.Anchors().cameraPos->Position());
    Alight();
    renderer_.actors.ActorDoAnim(RoleClip::stand);
    WaitWith(&WaveDirector::CreateRoleEnemy);
    renderer_.CheckStory();
}

void WaveDirector::CreateRoleEnemy() {
    // `Waiting` would otherwise run this step again in the next frame and introduce the boss
    // twice.
    WaitCallBack_ = nullptr;
    const int boss = checkShowBoss(renderer_.Type(), renderer_.Turn());
    if (boss <= 0) return CreateEnemies();
    renderer_.AfterShow([boss] { CommonFunManager::ShowBoss(boss); }, [this] { CreateEnemies(); });
}

// The next step is set before the enemies are created and the story is checked, so it is already
// in place if a story pauses the battle here.
void WaveDirector::CreateEnemies() {
    WaitWith(&WaveDirector::ShowFirstFightInfo);
    renderer_.actors.CreateRole(false);
    renderer_.CheckStory();
}

// Goes on to `ShowStartFightUI` directly, without the opening entries that follow the creation of
// the enemies.
void WaveDirector::CreateRoleMine() {
    WaitWith(&WaveDirector::ShowStartFightUI);
    renderer_.actors.CreateRole(true);
    const FightType type = renderer_.Type();
    if (type == FightType::FUMO || type == FightType::XIANLU || type == FightType::KILLSTAR) {
        Session()->fightInfo->ShowFaZhenSkill();
    }
    renderer_.CheckStory();
}

// Moves on to the next step before showing the entries, and guards each one separately, so that
// one that fails does not take the others with it.
void WaveDirector::ShowFirstFightInfo() {
    WaitWith(&WaveDirector::ShowStartFightUI);
    for (const auto& entry : FightManager::Instance().TakeOpeningEntries()) {
        Guarded("An opening entry cannot be shown", [&] { renderer_.step.PlayFirstFightRecordAttack(*entry); });
    }
}

// If an actor has asked for 3 seconds, the wait stays at 3; if it asked for 1, it becomes 2.
void WaveDirector::ShowStartFightUI() {
    WaitAtLeast(waveBannerTime);
    WaitWith(&WaveDirector::WaitFunShowFight);
    Session()->fightInfo->ShowTurnNum();
}

// Ends the opening of the wave: the step is cleared and the presenter leaves `Waiting` for `End`.
void WaveDirector::WaitFunShowFight() {
    if (!WaitIsOver(Time::Delta())) return;
    WaitCallBack_ = nullptr;
    renderer_.SetState(State::End);
}

}  // namespace lantern
