#pragma once

#include "assets/load_manager.h"
#include "core/game_state.h"

namespace lantern {

/// Loads the two tables that the update screen needs.
class SplashState : public GameState {
public:
    SplashState() : GameState(GameStatus::SPLASH) {}

    void Enter(GameStatus prev) override;
    void Exit(GameStatus) override { loader_.Clear(); }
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

class LoginState : public GameState {
public:
    LoginState() : GameState(GameStatus::LOGIN) {}

    void Enter(GameStatus prev) override;
    static void OpenWindows();
};

}  // namespace lantern
