#pragma once

#include <functional>
#include <memory>

#include "base/singleton.h"
#include "battle/fight_type.h"
#include "battle/view/actor_roster.h"
#include "battle/view/played_record.h"
#include "battle/view/scene_roots.h"
#include "battle/view/show_anim.h"
#include "battle/view/spotlight.h"
#include "battle/view/step_player.h"
#include "battle/view/wave_director.h"

namespace lantern {

struct ConfigDungeon;

/// What the presenter asks of the game state that shows a replay.
class ReplayHost {
public:
    /// The teams are about to move on to the next wave.
    virtual void PrepareNextWave() = 0;
    /// The player has skipped the rest, and the scene is torn down.
    virtual void JumpFight() = 0;

protected:
    ~ReplayHost() = default;
};

/// In these the own team moves on only when it has beaten an enemy team.
constexpr bool MovesByEnemyTeam(FightType type) {
    return type == FightType::FUMO || type == FightType::TEAMTOWER;
}

/// In these the battle window lists the teams that are still to fight.
constexpr bool ShowsTeamOrder(FightType type) {
    return MovesByEnemyTeam(type) || type == FightType::XIANLU || type == FightType::KILLSTAR;
}

/// The `ConfigDungeon` row of the opening battle, which depends on the player's role.
int OpeningDungeon();
/// The dungeon whose stories a battle tells, if any.
std::shared_ptr<const ConfigDungeon> StoryDungeon(FightType type);

/// The presenter: the state machine of the battle on screen. It owns the parts that do the showing, and tells the game
/// state when a step has been shown. See docs/battle_view.md.
class FightRenderer : public Singleton<FightRenderer> {
public:
    enum class CurrentFightState {
        RunIntoScene,
        Waiting,
        RunNextPos,
        Fight,
        Pause,
        MoveToTargetPos,
        Jump,
        Show,       ///< a cut-in or a boss introduction
        StartShow,  ///< the scene's start animation
        SetTime,    ///< the wait after a hero was replaced
        WaitFightEnd,
        End,  ///< between steps, and after the battle
    };
    using Callback = std::function<void()>;

    CameraRig rig;
    SceneRoots roots;
    ActorRoster actors{*this};
    Spotlight spotlight;
    WaveDirector director{*this};
    StepPlayer step{*this};
    ShowAnim showAnim{*this};
    PlayedRecord played;

    /// The wave on show, and the one before it.
    std::shared_ptr<RecordTurn> recordTurn;
    std::shared_ptr<RecordTurn> oldRecordTurn;
    /// The anchor group of the wave.
    int enemyIndex = 0;
    /// What billboards face while it is active, in place of the camera.
    Ref<SceneObject> lookObj;

    // Driving

    /// Forgets the battle before. `replay` is null for a simulated battle.
    void StartPveFight(FightType type, ReplayHost* replay);
    /// Makes it the wave on show, and opens its part of the played record.
    void InitializePveInfo(std::shared_ptr<RecordTurn> wave);
    /// Builds the scene on the current map, and starts the opening.
    void StartFight();
    /// One frame. True when the step has been shown, and the next is wanted.
    bool Update();
    void FixedUpdate() { showAnim.FixedUpdate(); }
    void BeginRound(const RecordRound& round);
    void EndRound() { spotlight.Restore(); }
    /// The wave has no more steps, and another follows: the teams move on once its end has been shown.
    void EndTurn() { CurRecordTurnEnd_ = true; }
    /// Shows the number of the next wave.
    void BeginTurn(int wave);
    /// Ends the presentation, wherever it stands. The scene stays.
    void SetFightStateEnd();
    void DestroyFightResource();
    /// Skips the rest of a replay.
    void JumpFight();

    CurrentFightState State() const { return curFightState_; }
    bool HasEnded() const { return ended_; }
    FightType Type() const { return curFightType_; }
    /// From 1.
    int Turn() const { return turn_; }
    const AnchorGroup& Anchors() const { return MapManager::Instance()->Group(enemyIndex); }

    // Holding. A pause and a show exclude each other: the later is ignored, and the end of either ends the first.

    void SetFightStatePause(bool state) { Hold(CurrentFightState::Pause, state); }
    void SetFightShowState(bool state) { Hold(CurrentFightState::Show, state); }
    /// Runs `then` when the pause or show in force ends, or at once if there is none.
    void WhenResumed(Callback then);
    /// Runs `open`, which starts a show, and `then` when that has ended or has failed to start.
    void AfterShow(const Callback& open, Callback then);
    /// Uses up the dungeon's next story slot. Answers whether it held a story, which pauses the presenter.
    bool CheckStory();

    // For its parts

    /// While the presenter is held, this is the state in which it will go on.
    void SetState(CurrentFightState state);
    void WaitReplaceTimer(float seconds);

private:
    void Hold(CurrentFightState as, bool state);
    void StartShow();
    bool UpdateFight();
    void UpdateReplaceTimer();
    void CheckMoveNext();
    void Skip();

    CurrentFightState curFightState_ = CurrentFightState::Waiting;
    CurrentFightState saveFightState_ = CurrentFightState::Pause;
    bool pauseState_ = false;
    Callback onResume_;
    /// The wave's steps are used up, and the move to the next wave is still to be shown.
    bool CurRecordTurnEnd_ = false;
    bool ended_ = false;
    FightType curFightType_ = FightType::NONE;
    ReplayHost* areanState_ = nullptr;
    int turn_ = 1;
    int curStageIndex_ = 0;
    /// Real seconds that are left.
    float waitingReplaceHeroTime_ = 0;
};

}  // namespace lantern
