#pragma once

#include "battle/view/map_manager.h"
#include "core/fight_stage.h"
#include "core/game_state.h"

namespace lantern {

class ReplayHost;

/// What `BATTLE` and `ARENA` share: the map, the battle windows, and the stepping of the presenter.
class FightState : public GameState {
public:
    using GameState::GameState;

    void QueueAssets(LoadManagerEx& batch) override;
    /// A fight that cannot be set up is logged, and gives way to the city.
    void Enter(GameStatus prev) override;
    void Exit(GameStatus next) override;
    void Abandon() override;
    void Update() override;
    void FixedUpdate() override;

protected:
    virtual FightType Type() const;
    virtual void QueueCombatants(LoadManagerEx& batch) = 0;
    /// Sets the battle logic up, and answers whether it could.
    virtual bool EnterFightInit() = 0;
    virtual ReplayHost* AsReplayHost() { return nullptr; }
    virtual void OnFightWindowOpen() {}
    /// The presenter has shown a step.
    virtual void NextStep() = 0;
    /// After the closing story. The battle windows are closed.
    virtual void FightEnd() = 0;

    /// Ends the presentation, and goes on to `FightEnd`, with or without the closing story.
    void Finish(bool withStory);

    FightStage stage_;

private:
    void Begin();
    void OpenWindows();

    /// `stage_` is the one whose assets have been queued; it may have been drawn at random.
    bool stageIsQueued_ = false;
    Ref<MapManager> map_;
};

}  // namespace lantern
