/*
 * Carries a fight from loading to teardown and leaves the kind-specific parts to virtual hooks.
 * `QueueAssets` picks the stage, and `Enter` has the subclass set up the logic before the map,
 * renderer and windows are started. `Update` then calls `NextStep` each time the renderer has
 * finished a step, until the subclass calls `Finish`, which leads to `FightEnd`. `Exit` takes down
 * the presentation, also after a start that failed.
 */
#include "core/states/fight_state.h"

#include "assets/load_manager.h"
#include "assets/music_manager.h"
#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/battle_assets.h"
#include "battle/view/behaviours/fight_drag_camera.h"
#include "battle/view/fight_renderer.h"
#include "config/rows/dungeon.h"
#include "config/rows/story.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "ui/gui_manager.h"
#include "ui/gui_window.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr const char* fightWindow = "FightUI";
constexpr const char* dragWindow = "FightDragCameraUI";

void CloseWindows() {
    // The windows may be closed when no session is left, so the session is asked for first.
    if (Database::HasSession()) Session()->fightInfo->fightWindow = nullptr;
    Close(fightWindow);
    Close(dragWindow);
}

void QueueMovies(LoadManagerEx& batch, FightType type) {
    constexpr int preloadedMovie = 1;
    const auto dungeon = StoryDungeon(type);
    if (!dungeon) return;
    for (const int id : dungeon->story) {
        // A story without a row is passed over, and so is one whose type is not 1.
        const auto story = ConfigStory::Find(id);
        if (story && story->type == preloadedMovie) batch.Add(LoadType::Movie, story->param);
    }
}

/// A test scene has no server to log in to.
void EnsureSession() {
    if (GameManager::Instance().IsTestScene()) Database::OnEnterGame();
}

}  // namespace

FightType FightState::Type() const {
    return Session()->CurrentFightTypeEnum;
}

void FightState::QueueAssets(LoadManagerEx& batch) {
    EnsureSession();
    stage_ = StageOf(Type());
    QueueStage(batch, stage_);
    QueueMovies(batch, Type());
    QueueCombatants(batch);
    stageIsQueued_ = true;
}

void FightState::Enter(GameStatus) {
    EnsureSession();
    // The exchange reads the flag and clears it at once. A stage whose assets were queued is kept,
    // since a second random draw could name another map than the one loaded; an entry without
    // queueing picks its stage here.
    if (!std::exchange(stageIsQueued_, false)) stage_ = StageOf(Type());
    GUIManager::Instance().CloseAllUI();
    // `Begin` runs only if the setup succeeded; a failure of either leads to the city.
    if (!EnterFightInit() || !Guarded("The battle cannot be shown", [this] { Begin(); })) {
        GameManager::Instance().SwitchThroughChange(GameStatus::HOME);
    }
}

void FightState::Begin() {
    const bool isDungeon = Type() == FightType::NORMAL || Type() == FightType::ELITEDUNGEON;
    map_ = MapManager::Build(stage_.mapName, stage_.sceneName, /*withElevators=*/!isDungeon);
    MusicManager::Instance().PlayMusic(MusicManager::battleMusic);

    FightRenderer& renderer = FightRenderer::Instance();
    renderer.StartPveFight(Type(), AsReplayHost());
    // The wave is handed over before the windows open, and the fight starts only after both have
    // been requested.
    renderer.InitializePveInfo(FightManager::Instance().CurrentWave());
    OpenWindows();
    renderer.StartFight();
}

void FightState::OpenWindows() {
    GUIManager& gui = GUIManager::Instance();
    Session()->fightInfo->fightTypeIndex = static_cast<int>(Type());
    gui.OpenWindow(dragWindow)->SetCallback([](const WindowPtr& window) { FightDragCamera::AddTo(*window->formObj); });
    gui.OpenWindow(fightWindow)->SetCallback([this](const WindowPtr& window) {
        // The fight may be over by the time this callback runs; the window is then not put into
        // the session.
        if (FightRenderer::Instance().HasEnded()) return;
        Session()->fightInfo->fightWindow = window;
        Guarded(fightWindow, [this] {
            Unchecked(fightWindow).Call("InitShowInfo", static_cast<int>(Type()));
            OnFightWindowOpen();
        });
    });
}

void FightState::Update() {
    FightRenderer& renderer = FightRenderer::Instance();
    // False means that the current step is still being shown, so the logic is not asked for
    // another.
    if (!renderer.Update()) return;
    renderer.EndRound();
    NextStep();
}

void FightState::FixedUpdate() {
    FightRenderer::Instance().FixedUpdate();
}

void FightState::Finish(bool withStory) {
    FightRenderer& renderer = FightRenderer::Instance();
    renderer.SetFightStateEnd();
    if (withStory) renderer.CheckStory();
    // `FightEnd` waits until the renderer has resumed, and finds the windows closed. The callback
    // holds `this`, so the state must outlive the wait.
    renderer.WhenResumed([this] {
        CloseWindows();
        FightEnd();
    });
}

void FightState::Abandon() {
    FightRenderer::Instance().SetFightStateEnd();
}

void FightState::Exit(GameStatus) {
    FightRenderer& renderer = FightRenderer::Instance();
    renderer.SetFightStateEnd();
    renderer.DestroyFightResource();
    // Emptying `map_` as it is destroyed makes a second exit harmless, and the test covers a fight
    // that never built its map.
    if (map_) std::exchange(map_, {})->Object().Destroy();
    CloseWindows();
}

}  // namespace lantern
