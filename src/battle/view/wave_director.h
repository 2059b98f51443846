#pragma once

#include "battle/view/camera_rig.h"
#include "battle/view/map_manager.h"

namespace lantern {

class FightRenderer;

/// The window template that flashes up as a battle starts.
inline constexpr const char* battleStartEffect = "BattleStartPrefab";

/// All that happens between the steps: the run-in, the opening of each wave, and the move to the next one.
class WaveDirector {
public:
    explicit WaveDirector(FightRenderer& renderer) : renderer_(renderer) {}

    /// Before a battle: drops a wait that the last one left running.
    void Reset();
    /// Brings the own team in, once the scene's start animation has ended.
    void FightStartCallBack();
    /// Leaves a wave whose last death has been shown.
    void CheckMoveNext();
    /// Lets the next wait last until an actor has appeared.
    void WaitAtLeast(float seconds) { waitingTimeCount_ = std::max(waitingTimeCount_, seconds); }

    // One frame of the presenter's states `RunIntoScene`, `Waiting`, `RunNextPos` and `MoveToTargetPos`.
    void RunintoScene();
    void Waiting();
    void RunToNextPosNew();
    void MoveToTargetPos();

private:
    using WaitingDoSomeThing = void (WaveDirector::*)();

    /// The next wait's length before any battle has been shown, in seconds.
    static constexpr float firstWait = 2;

    /// Enters `Waiting`, which runs `step` in every frame.
    void WaitWith(WaitingDoSomeThing step);
    /// Counts the frame into the current wait.
    bool HasWaited(float seconds, float frameTime);
    /// The same for the wait of `WaitAtLeast`, which it uses up.
    bool WaitIsOver(float frameTime);
    /// Moves the own team towards its anchors. Answers whether all stood within `nearEnough` of them before.
    bool MoveTeam(float nearEnough) const;

    void WaitMyheroBorn();
    void WaitRunIntoSceneAnim();

    void CreateRoleEnemy();
    void CreateEnemies();
    void CreateRoleMine();
    void ShowFirstFightInfo();
    void ShowStartFightUI();
    void WaitFunShowFight();

    void MoveToNextTeam();
    void CheckNextPosInfo(const WaveTransfer& transfer);
    void PaceAutoMove();
    void RunToElevator();
    void WaitElevatorMove();
    /// The own team and the camera ride on the moving root from `Board` until `Alight`.
    void Board() const;
    void Alight() const;
    void StartElevator(Ref<SceneObject> elevator, bool carriesTeam) const;

    FightRenderer& renderer_;
    WaitingDoSomeThing WaitCallBack_ = nullptr;
    float curWaitingTime_ = 0;
    // Like the presenter, the next wait's length and the rig's speeds go on from one battle to the next. Only the run
    // speed is set again, when the own team comes in.
    float waitingTimeCount_ = firstWait;
    RigSpeeds speeds_;
    WaveTransfer transfer_;
};

}  // namespace lantern
