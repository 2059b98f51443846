#include "core/states/change_state.h"

#include <utility>

#include "assets/prefabs_factory.h"
#include "assets/update_ui.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "platform/engine/scene/time.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr const char* loadingWindow = "LoadingUI";
/// Lets the loading window cover the scene before anything leaves it.
constexpr float coverSeconds = 0.2F;
constexpr int fewestSteps = 11;

bool HasScenery(GameStatus status) {
    return status == GameStatus::BATTLE || status == GameStatus::ARENA || status == GameStatus::SPECIALUI;
}

void GiveUp(const std::string& cause) {
    UpdateUI::Instance().ShowLoadFailure(cause, [] { GameManager::Instance().backToLogin(); });
}

}  // namespace

void ChangeState::Enter(GameStatus prev) {
    if (prev != GameStatus::CHANGE) leavesBattle_ = HasScenery(prev);
    steps_ = 0;
    Time::SetScale(1);  // a state that was left while paused would stop the count of steps
    Open(loadingWindow);
    run_ = GameManager::Instance().StartTask(Run());
}

void ChangeState::Exit(GameStatus next) {
    run_.Stop();
    loader_.Clear();
    if (next != GameStatus::CHANGE) Close(loadingWindow);
}

Task ChangeState::Run() {
    co_await Seconds(coverSeconds);
    if (std::exchange(leavesBattle_, false)) PrefabsFactory::Instance().ReleaseBattleCaches();
    try {
        QueueNextStatesAssets();
    } catch (const Error& error) {
        co_return GiveUp(error.what());
    }
    loader_.Loading();
    // The window is told every value, the last of which is 1, before the switch.
    for (;;) {
        Guarded(loadingWindow, [this] { IfOpen(loadingWindow).Call("SetProgress", loader_.Progress()); });
        if (loader_.IsComplete() && steps_ >= fewestSteps) break;
        co_await NextFrame();
        if (!loader_.Failure().empty()) co_return GiveUp(loader_.Failure());
    }
    GameManager::Instance().ChangeState(GameManager::Instance().NextStatus());
}

// A battle or feature scene that cannot say what it needs, for want of a row, gives way to the city.
void ChangeState::QueueNextStatesAssets() {
    GameManager& game = GameManager::Instance();
    const auto queue = [&] { game.State(game.NextStatus()).QueueAssets(loader_); };
    if (game.NextStatus() > GameStatus::HOME) {
        if (Guarded(EnumName(game.NextStatus()), queue)) return;
        loader_.Clear();
        game.SetChangeStateNext(GameStatus::HOME);
    }
    queue();
}

}  // namespace lantern
