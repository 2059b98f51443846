#pragma once

#include "assets/load_manager.h"
#include "core/game_state.h"

namespace lantern {

/// The loading screen between two states: it loads what the next one asks for, and then enters it.
class ChangeState : public GameState {
public:
    ChangeState() : GameState(GameStatus::CHANGE) {}

    void Enter(GameStatus prev) override;
    void Exit(GameStatus next) override;
    void FixedUpdate() override { ++steps_; }

private:
    Task Run();
    void QueueNextStatesAssets();

    LoadManagerEx loader_;
    TaskHandle run_;
    int steps_ = 0;
    /// The road into `CHANGE` began in a battle, whose templates are still to go; a second switch through `CHANGE`
    /// keeps it.
    bool leavesBattle_ = false;
};

}  // namespace lantern
