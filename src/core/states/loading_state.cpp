/*
 * Loads the start of the game in two batches behind a progress screen: tables, music, atlases and
 * the font colours first, the cached windows second. `Enter` starts the scripts, fills both
 * batches and starts the first. `Update` shows the progress of the current batch, starts the
 * second when the first is complete, and changes the state once the second has stayed complete for
 * some frames. A failed batch halts this and offers a retry, which enters the state anew and
 * queues everything again.
 */
#include "core/states/loading_state.h"

#include "assets/music_manager.h"
#include "assets/prefabs_factory.h"
#include "assets/progress_view.h"
#include "assets/texture_factory.h"
#include "assets/update_texts.h"
#include "assets/update_ui.h"
#include "config/table_registry.h"
#include "core/game_manager.h"
#include "data/tables.h"
#include "platform/engine/archive/resources.h"
#include "ui/gui_manager.h"
#include "ui/label_styles.h"
#include "ui/notices/message_box.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

constexpr int framesHeldAtFull = 10;

/// Not before the patch: a module is read only once, and a broken one must not keep its own repair from arriving.
bool StartScripts() {
    try {
        // Asking for the instance is what starts the scripts; an error in doing so ends in the
        // failure screen, whose button quits the game.
        LuaPlusManager::Instance();
        return true;
    } catch (const Error& error) {
        UpdateUI::Instance().ShowLoadFailure(error.what(), [] { GameManager::Instance().Quit(); });
        return false;
    }
}

}  // namespace

void QueueTables(LoadManagerEx& batch, std::span<const IBaseTable* const> tables) {
    for (const IBaseTable* table : tables) {
        Database::AddTable(*table);
        batch.Add(LoadType::TABLE, table->Name());
    }
}

bool ReportedFailure(const LoadManagerEx& batch, GameStatus retry) {
    if (batch.Failure().empty()) return false;
    UpdateUI& screen = UpdateUI::Instance();
    // `Update` comes here each frame while the batch stays failed. A failure already on screen is
    // left alone, but the answer is still true, so the caller keeps waiting.
    if (screen.LoadFailure().empty()) {
        screen.ShowLoadFailure(batch.Failure(), [retry] { GameManager::Instance().ChangeState(retry); });
    }
    return true;
}

void LoadingState::AddTable(LoadManagerEx& batch) {
    for (const char* music : MusicManager::preloaded) batch.Add(LoadType::Music, music);
    for (const char* atlas : {"CommonAtlas", "MultiplexAtlas"}) {
        TextureFactory::Instance().MarkAtlasPreloaded(atlas);
        batch.Add(LoadType::ATLAS, atlas);
    }
    PrefabsFactory::Instance().MarkPreloaded(PrefabsFactory::PREFAB, "FontColor");
    batch.Add(LoadType::PREFAB, "FontColor");
    QueueTables(batch, LoadingTables());
}

void LoadingState::AddUI(LoadManagerEx& batch) {
    const GUIManager& windows = GUIManager::Instance();
    for (const auto& name : IsChangeGame() ? windows.changeCatchUIList : windows.catchUIList) {
        batch.Add(LoadType::InitUI, name);
    }
    // In this mode the window list is a different one, and the `catchPre` templates are not
    // queued.
    if (IsChangeGame()) return;
    for (const auto& [name, copies] : windows.catchPre) batch.Add(LoadType::InitPre, name);
}

void LoadingState::Enter(GameStatus) {
    if (!StartScripts()) return;
    GameManager::Instance().FirstLoading = true;
    // Both counters of progress go back to the start, since a retry enters the same object again.
    loadingWindows_ = false;
    framesAtFull_ = 0;
    screen_ =
        Resources::TemplateRoot(IsChangeGame() ? "Prefabs/StartLoadingchangegame" : "Prefabs/StartLoading")->Copy();
    UpdateUI::Instance().Close();
    loader_.Clear();  // a batch that was left unfinished starts again
    loaderUI_.Clear();
    AddTable(loader_);
    AddUI(loaderUI_);
    loader_.Loading();
}

void LoadingState::Update() {
    if (!screen_) return;  // the scripts did not start
    // The bar runs twice, once for each batch, because the progress of the two is not added up.
    const LoadManagerEx& batch = loadingWindows_ ? loaderUI_ : loader_;
    ShowProgress(*screen_, batch.Progress(), TextOf(UpdateText::Loading));
    if (ReportedFailure(batch, type) || !batch.IsComplete()) return;

    // The first completed batch flips the flag and starts the windows, after the font colours that
    // arrived with it are set. Later frames take the other branch: the count goes 1, 2 and so on,
    // and the equality holds only at 10, so the switch is asked for once.
    if (!std::exchange(loadingWindows_, true)) {
        Global::setFontColorManager();
        loaderUI_.Loading();
    } else if (++framesAtFull_ == framesHeldAtFull) {
        Global::setFontColorManager();  // again: a template that came while the windows loaded replaces the fallback
        GameManager& game = GameManager::Instance();
        // Login is entered directly; any other target goes through `CHANGE`, which loads its
        // assets first.
        game.ChangeState(game.NextStatus() == GameStatus::LOGIN ? GameStatus::LOGIN : GameStatus::CHANGE);
    }
}

void LoadingState::Exit(GameStatus next) {
    // An unfinished batch is left as it is here, and cleared by the next `Enter`.
    if (loader_.IsComplete()) loader_.Clear();
    if (screen_) screen_->Destroy();
    if (next == GameStatus::LOGIN) MessageBoxUI::Load();
}

}  // namespace lantern
