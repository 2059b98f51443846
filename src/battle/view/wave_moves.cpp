// The move of the own team and the camera to the next wave.

#include "battle/setup/fight_info.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/motion.h"
#include "battle/view/role_clips.h"
#include "battle/view/wave_director.h"
#include "data/session.h"

namespace lantern {
namespace {

using State = FightRenderer::CurrentFightState;

// Floor for RunToPosSpeed alone: where SpeedFor gives 1.2 for a short way, the team runs at 2.
constexpr float slowestRun = 2;
constexpr float endOfMove = 0.05F;
constexpr float RoleManagerMoveSpeed = 20;
constexpr float atElevator = 0.5F;
constexpr float longestWayToElevator = 10;  // seconds

}  // namespace

// Sets RunNextPos before looking up a transfer, because CheckNextPosInfo may replace that state
// with MoveToTargetPos or a wait. In fights that do not go by enemy team, wave 2 uses Transfer(1)
// and wave 3 Transfer(2); other waves look up no transfer.
void WaveDirector::CheckMoveNext() {
    curWaitingTime_ = 0;
    renderer_.SetState(State::RunNextPos);
    const int wave = renderer_.Turn();
    if (MovesByEnemyTeam(renderer_.Type())) {
        MoveToNextTeam();
    } else if (wave == 2 || wave == 3) {
        CheckNextPosInfo(MapManager::Instance()->Transfer(wave - 1));
    }
    renderer_.actors.ClearAllBuffObj();
    renderer_.actors.ResetAllHeroMeshAnim();
}

// With 3 enemy teams left, the move goes to group 1 and the count drops to 2. With 2 left, it goes
// to group 2 in a FUMO fight and to group 1 in others. If the own team has not won, or the count
// is another, nothing changes.
void WaveDirector::MoveToNextTeam() {
    FightInfo& info = *Session()->fightInfo;
    const int teamsLeft = info.enemyteamCount;
    if (!renderer_.actors.CheckMyteamWin() || (teamsLeft != 3 && teamsLeft != 2)) return;
    const int group = teamsLeft == 2 && renderer_.Type() == FightType::FUMO ? 2 : 1;
    // Has to be set before CheckNextPosInfo, since PaceAutoMove picks the run time by enemyIndex.
    renderer_.enemyIndex = group;
    CheckNextPosInfo(MapManager::Instance()->Transfer(group));
    --info.enemyteamCount;
    info.ShowFumoTeamInfo();
}

void WaveDirector::CheckNextPosInfo(const WaveTransfer& transfer) {
    // Kept in a member because RunToElevator reads the boarding point, the elevator and the type
    // in later calls.
    transfer_ = transfer;
    if (transfer.type == TransType::NotMove) return;
    renderer_.actors.ActorDoAnim(RoleClip::move);
    if (transfer.type == TransType::AutoMove) {
        PaceAutoMove();
        renderer_.SetState(State::MoveToTargetPos);
    } else if (transfer.type == TransType::ElevatorMoveBridge || transfer.type == TransType::ElevatorMoveTogether) {
        Board();
        WaitWith(&WaveDirector::RunToElevator);
    }
}

// So that the team and the camera arrive together.
void WaveDirector::PaceAutoMove() {
    const auto map = MapManager::Instance();
    const AnchorGroup& goal = renderer_.Anchors();
    const float seconds = At(map->RunToTarTime, map->GroupIndex(renderer_.enemyIndex));
    // The way of the first shown actor sets the pace for the whole team. With no actor shown,
    // RunToPosSpeed keeps its former value.
    if (const ActorList team = renderer_.actors.GetShowActorList(true); !team.empty()) {
        const float way = glm::distance(team[0]->Object().Position(), goal.Slot(true, team[0]->TmpID).Position());
        speeds_.RunToPosSpeed = std::max(SpeedFor(way, seconds), slowestRun);
    }
    speeds_.RunToRotSpeed = SpeedFor(renderer_.rig.DegreesTo(goal), seconds);
    speeds_.RunToOffsetSpeed = SpeedFor(renderer_.rig.OffsetTo(goal), seconds);
}

void WaveDirector::MoveToTargetPos() {
    // Both moves are stepped before either result is tested. Joined in one condition, the camera
    // would stand still until the team had arrived.
    const bool teamArrived = MoveTeam(endOfMove);
    const bool cameraArrived = renderer_.rig.MoveTo(renderer_.Anchors(), speeds_);
    if (!teamArrived || !cameraArrived) return;
    renderer_.actors.ActorDoAnim(RoleClip::stand);
    WaitWith(&WaveDirector::CreateRoleEnemy);
}

void WaveDirector::RunToNextPosNew() {
    if (!WaitIsOver(Time::Delta())) return;
    renderer_.actors.ActorDoAnim(RoleClip::stand);
    FightInfo& info = *Session()->fightInfo;
    if (renderer_.actors.CheckMyteamWin()) {
        WaitWith(&WaveDirector::CreateRoleEnemy);
    } else {
        // A lost round uses up one of the own teams, and the wait then leads to CreateRoleMine
        // instead of new enemies.
        --info.mineteamCount;
        WaitWith(&WaveDirector::CreateRoleMine);
    }
    if (ShowsTeamOrder(renderer_.Type())) info.ShowFumoTeamInfo();
}

void WaveDirector::RunToElevator() {
    SceneObject& carrier = *renderer_.roots.RoleManagerMoveRoot;
    const Vec3 goal = transfer_.boardingPoint ? transfer_.boardingPoint->Position() : carrier.Position();
    // Measured before the step. Without a boarding point the goal is the carrier's own place, so
    // the distance is 0 and the first call already counts as arrived.
    const bool arrived = glm::distance(carrier.Position(), goal) < atElevator;
    StepTowards(carrier, goal, RoleManagerMoveSpeed);
    // HasWaited stands first so that it runs on each call. After 10 seconds the carrier is put on
    // the goal from wherever it is, so a blocked way cannot hold up the fight.
    if (!HasWaited(longestWayToElevator, Time::Delta()) && !arrived) return;
    carrier.SetPosition(goal);
    renderer_.actors.ActorDoAnim(RoleClip::stand);
    StartElevator(transfer_.elevator, transfer_.type == TransType::ElevatorMoveTogether);
    WaitWith(&WaveDirector::WaitElevatorMove);
}

void WaveDirector::StartElevator(Ref<SceneObject> elevator, bool carriesTeam) const {
    // Without an elevator nothing is played, yet the caller still goes on to WaitElevatorMove.
    if (!elevator) return;
    if (carriesTeam) renderer_.roots.RoleManagerMoveRoot->SetParent(elevator);
    if (const auto player = elevator->Get<AnimationPlayer>()) player->Play();
}

void WaveDirector::WaitElevatorMove() {
    // Counts unscaled time, so a changed game speed does not alter this wait.
    if (!WaitIsOver(Time::UnscaledDelta())) return;
    Alight();
    // The ride goes on at the speeds of the last automatic move. One that had nothing to turn or shift left a speed
    // of 0, at which the camera would never arrive: that one turns or shifts at the usual speed.
    for (float* speed : {&speeds_.RunToRotSpeed, &speeds_.RunToOffsetSpeed}) {
        if (*speed <= 0) *speed = RigSpeeds::usualTurn;
    }
    renderer_.actors.ActorDoAnim(RoleClip::move);
    renderer_.SetState(State::MoveToTargetPos);
}

void WaveDirector::Board() const {
    const SceneRoots& roots = renderer_.roots;
    const auto rig = renderer_.rig.MainCameraRoot;
    // The carrier jumps to the camera before the riders are attached; attached first, they would
    // be dragged along by the jump.
    roots.RoleManagerMoveRoot->SetPosition(rig->Position());
    for (const auto& rider : {roots.myTeamFrontRoot, roots.myTeamBackRoot, rig})
        rider->SetParent(roots.RoleManagerMoveRoot);
}

// Undoes Board, and also the tie to the elevator that StartElevator makes for
// ElevatorMoveTogether. The camera ends without a parent, the other three roots under RoleManager.
void WaveDirector::Alight() const {
    const SceneRoots& roots = renderer_.roots;
    renderer_.rig.MainCameraRoot->SetParent({});
    for (const auto& root : {roots.myTeamFrontRoot, roots.myTeamBackRoot, roots.RoleManagerMoveRoot}) {
        root->SetParent(roots.RoleManager);
    }
}

}  // namespace lantern
