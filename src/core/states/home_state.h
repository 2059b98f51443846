#pragma once

#include "core/game_state.h"

namespace lantern {

/// The main city. It puts the scene in place; the script of the main window then asks for the controller.
class HomeState : public GameState {
public:
    HomeState() : GameState(GameStatus::HOME) {}

    void QueueAssets(LoadManagerEx& batch) override;
    void Enter(GameStatus prev) override;
    void Exit(GameStatus next) override;
};

}  // namespace lantern
