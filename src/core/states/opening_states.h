#pragma once

#include "assets/load_manager.h"
#include "core/game_state.h"
#include "ui/gui_window.h"

namespace lantern {

/// Loads the two tables that the update screen needs.
class SplashState : public GameState {
public:
    SplashState() : GameState(GameStatus::SPLASH) {}

    void Enter(GameStatus prev) override;
    /// A batch that is left unfinished goes on loading.
    void Exit(GameStatus) override {
        if (loader_.IsComplete()) loader_.Clear();
    }
    void Update() override;

private:
    LoadManagerEx loader_;
};

/// The version check and the patch, which the update screen carries out.
class UpdateState : public GameState {
public:
    UpdateState() : GameState(GameStatus::UPDATE) {}

    void Enter(GameStatus prev) override;
};

/// Opens the log-in windows. One that cannot be loaded leaves the player no way on, so it ends in the update screen.
class LoginState : public GameState {
public:
    LoginState() : GameState(GameStatus::LOGIN) {}

    void Enter(GameStatus prev) override;
    void Exit(GameStatus) override { windows_.clear(); }
    void Update() override;
    void OpenWindows();

private:
    std::vector<WindowPtr> windows_;
};

}  // namespace lantern
