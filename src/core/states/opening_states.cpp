/*
 * Carries the game from its start to the log-in. The splash state queues its tables on entry and
 * moves on from Update once the batch is complete, while the update state only starts the version
 * check. The log-in state keeps the windows it opened and polls them in Update for a load failure,
 * offering to open them again.
 */
#include "core/states/opening_states.h"

#include "assets/moive_manager.h"
#include "assets/music_manager.h"
#include "assets/update_ui.h"
#include "config/table_registry.h"
#include "core/game_manager.h"
#include "core/start_up.h"
#include "core/states/loading_state.h"
#include "data/tables.h"
#include "ui/gui_manager.h"

namespace lantern {

void SplashState::Enter(GameStatus) {
    CommonFunManager::SetXorKey(TableKey());  // a script may have changed it
    UpdateUI::Instance().OpenUpdate(UpdateType::None);
    loader_.Clear();  // a batch that was left unfinished starts again
    QueueTables(loader_, SplashTables());
    loader_.Loading();
}

void SplashState::Update() {
    if (ReportedFailure(loader_, type) || !loader_.IsComplete()) return;
    GameManager& game = GameManager::Instance();
    if (game.ShowType == GameSceneType::GameScene) {
        game.ChangeState(GameStatus::UPDATE);
    } else {  // a test scene goes straight to its battle, with no server
        // BATTLE is set as the state to follow before LOADING begins.
        game.SetChangeStateNext(GameStatus::BATTLE);
        game.ChangeState(GameStatus::LOADING);
    }
}

void UpdateState::Enter(GameStatus) {
    UpdateUI::Instance().CheckVersion();
}

void LoginState::Enter(GameStatus prev) {
    MusicManager::Instance().PlayMusic(MusicManager::loginMusic);
    OpenWindows();
    const std::string& movie = GameManager::Instance().openingMovie;
    if (prev == GameStatus::LOADING && !movie.empty() && !IsChangeGame()) MoiveManager::Instance().LoadMovie(movie, 0);
}

void LoginState::Update() {
    for (const WindowPtr& window : windows_) {
        if (window->LoadFailure().empty()) continue;
        UpdateUI::Instance().ShowLoadFailure(window->LoadFailure(), [this] { OpenWindows(); });
        // Forgetting the windows keeps a later Update from reporting the same failure again. The
        // loop runs over this list, so it must return at once.
        windows_.clear();
        return;
    }
}

void LoginState::OpenWindows() {
    windows_.clear();
    for (const char* name : {"LoginbgUI", "LoginBtnUI"}) {
        // A null window is left out, since Update dereferences the entries.
        if (const WindowPtr window = GUIManager::Instance().OpenWindow(name)) windows_.push_back(window);
    }
}

}  // namespace lantern
