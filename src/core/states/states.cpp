/*
 * Registers one shared object for each state class listed here with the game manager. The calls
 * name no status, because a state such as SplashState passes its own to the GameState constructor.
 * The objects are kept between visits, so a state must reset its leftover fields itself, as
 * SplashState::Enter does with its loader.
 */
#include "core/states/states.h"

#include "core/game_manager.h"
#include "core/states/arena_state.h"
#include "core/states/battle_state.h"
#include "core/states/change_state.h"
#include "core/states/home_state.h"
#include "core/states/loading_state.h"
#include "core/states/manor_state.h"
#include "core/states/open_state.h"
#include "core/states/opening_states.h"
#include "core/states/special_ui_state.h"

namespace lantern {

void InstallGameStates() {
    GameManager& game = GameManager::Instance();
    game.SetState(std::make_shared<SplashState>());
    game.SetState(std::make_shared<UpdateState>());
    game.SetState(std::make_shared<LoadingState>());
    game.SetState(std::make_shared<LoginState>());
    game.SetState(std::make_shared<OpenState>());
    game.SetState(std::make_shared<ChangeState>());
    game.SetState(std::make_shared<HomeState>());
    game.SetState(std::make_shared<BattleState>());
    game.SetState(std::make_shared<ArenaState>());
    game.SetState(std::make_shared<Manorstate>());
    game.SetState(std::make_shared<SpecialUIState>());
}

}  // namespace lantern
