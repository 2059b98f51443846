// The update screen's version check and patch.

#include "assets/patch.h"
#include "assets/prefabs_factory.h"
#include "assets/progress_view.h"
#include "assets/update_texts.h"
#include "assets/update_ui.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "core/global.h"
#include "features/common/settings_stores.h"
#include "net/messages/login.pb.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "platform/engine/scene/world.h"

namespace lantern {
namespace {

// The values of the answer's result; any other number is treated as a failed check.
enum VersionResult { current = 0, outdated = -1, downloadAgain = -2 };
enum Presentation { usual = 0, miniGame = 1, changeGame = 2 };

constexpr double secondsToAnswer = 15;

void KeepForScripts(const protobuf::PBVersionResponse& answer) {
    CommonSettings& kept = CommonSettings::Instance();
    kept.announceUrl = answer.announce();
    kept.adeKey = answer.key();
    kept.minVersion = answer.minver();
}

void StartGame() {
    GameManager::Instance().SetChangeStateNext(GameStatus::LOGIN);
    GameManager::Instance().ChangeState(GameStatus::LOADING);
}

Task ShowMiniGame() {
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    co_await prefabs.LoadPrefab(PrefabsFactory::SCENE, "MiniGame");
    const auto scene = prefabs.GetScenePrefab("MiniGame");
    // A failed load is logged but does not throw, so the false handle is the only sign of it here.
    if (!scene) {
        UpdateUI::Instance().ShowLoadFailure("the scene MiniGame is missing",
                                             [] { UpdateUI::Instance().CheckVersion(); });
        co_return;
    }
    World::Instance().LoadScene(*scene, SceneMode::Whole);
    UpdateUI::Instance().Close();
}

// The flag is set only when `Run` returns normally; if it throws or is stopped, the flag stays
// false. Both are shared with `Download`, so neither task depends on the other's lifetime.
Task RunPatch(std::shared_ptr<Patch> patch, std::shared_ptr<bool> succeeded) {
    co_await patch->Run();
    *succeeded = true;
}

}  // namespace

void UpdateUI::CheckVersion() {
    // Also stops an earlier check, whose deadline would otherwise fail this one.
    Show(UpdateType::None);
    ShowProgress(*screen_, 0, TextOf(UpdateText::Checking));
    StartTask(AwaitVersion());
}

// The answer stops this task, so reaching its end means that none came.
Task UpdateUI::AwaitVersion() {
    co_await NextFrame();  // connecting blocks, so let the player see the screen first
    // A request that cannot be sent skips the wait and fails at once. Otherwise the wait ends when
    // the connection is lost or the time is up.
    if (MessageSend::Instance().SendVersionRequest()) {
        const double deadline = Time::UnscaledNow() + secondsToAnswer;
        co_await Until(
            [=] { return TcpConnect::Instance().CurNetState != NetState::WORKING || Time::UnscaledNow() > deadline; });
    }
    GameManager::Instance().DisconnectServer();
    OpenUpdate(UpdateType::VerFail);
}

void UpdateUI::VersionResponse(const protobuf::PBVersionResponse& answer) {
    // A stray answer in the middle of the game must not send it back to the start.
    if (GameManager::Instance().Status() != GameStatus::UPDATE) return;
    // Ends `AwaitVersion`, which would otherwise report a failure at its deadline although the
    // answer has come.
    StopAllTasks();
    KeepForScripts(answer);
    // The last byte of the key is read as a signed number, so 0x08 gives 8 and 0xF8 gives -8.
    if (!answer.key().empty()) Global::SetTimeZone(static_cast<signed char>(answer.key().back()));
    SetChangeGame(answer.littlegameopen() == changeGame);
    // Kept in members because the download may start much later, when the player presses the
    // button of `ReDown`. They must be set before `OpenUpdate`, which can start it right away.
    patchAddress_ = answer.url();
    patchVersion_ = answer.version();

    // The order decides: the mini game wins over any result, and the minimum version is looked at
    // only when a patch would be due.
    if (answer.littlegameopen() == miniGame) {
        StartTask(ShowMiniGame());
    } else if (answer.result() == current) {
        StartGame();
    } else if (answer.result() != outdated && answer.result() != downloadAgain) {
        OpenUpdate(UpdateType::VerFail);
    } else if (GameManager::Instance().version < answer.minver()) {
        // `OpenUpdate` would offer another check, which cannot help here, so the mode is shown
        // with a button that quits.
        Show(UpdateType::VerFail);
        Ask(TextOf(UpdateText::PackageTooOld), [] { GameManager::Instance().Quit(); });
    } else {
        OpenUpdate(answer.result() == outdated ? UpdateType::Update : UpdateType::ReDown);
    }
    // The connection served this check alone and is dropped whichever branch was taken.
    GameManager::Instance().DisconnectServer();
}

Task UpdateUI::Download(int fromVersion) {
    const auto patch = std::make_shared<Patch>(patchAddress_, fromVersion, patchVersion_);
    const auto succeeded = std::make_shared<bool>(false);
    // The patch runs as a task of its own while this one redraws each frame; a share of 0.42 reads
    // as 42%. `StopAllTasks` ends both.
    for (const TaskHandle run = StartTask(RunPatch(patch, succeeded)); run.IsRunning();) {
        const float share = patch->Progress();
        ShowProgress(*screen_, share, fmt::format("{} {:.0f}%", TextOf(UpdateText::Downloading), share * 100));
        co_await NextFrame();
    }
    if (!*succeeded) co_return OpenUpdate(UpdateType::UpdateFail);
    // Must come before the game starts, so that loading already reads the patched files.
    UseUpdatedFiles(GameManager::Instance().version);
    StartGame();
}

}  // namespace lantern
