/*
 * Drives the game from a battle state through CHANGE to HOME, with recorders in place of the
 * windows. A cached banner template shows whether the battle's templates have been released, and
 * the recorded calls show what the loading window was told.
 */
#include "assets/prefabs_factory.h"
#include "core/game_manager.h"
#include "core/states/states.h"
#include "support/engine/frames.h"
#include "support/game/city.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

/// From a battle that has nothing of its own to tidy away, through `CHANGE` to the town.
class ChangeRoad : public HandlerTest {
protected:
    ChangeRoad() {
        town::AddContent(windows);
        windows.AddRecorder("LoadingUI");
        windows.AddRecorder("MainBtnUI");
        InstallGameStates();
        // Set after InstallGameStates, so that this plain state is the one entered as ARENA.
        game.SetState(std::make_shared<GameState>(GameStatus::ARENA));
        game.ChangeState(GameStatus::ARENA);
        windows.CacheTemplate(PrefabsFactory::MODEL, "banner", "{}");
    }

    static bool BannerCached() { return PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::MODEL, "banner"); }
    void ReachHome() {
        // The limit makes a road that never arrives fail instead of hanging.
        for (int frame = 0; frame < 100 && game.Status() != GameStatus::HOME; ++frame) StepFrames();
        ASSERT_EQ(game.Status(), GameStatus::HOME);
    }

    GameManager& game = GameManager::Instance();
};

TEST_F(ChangeRoad, ReleasesTheBattlesTemplatesWhenASecondSwitchCutsItsWaitShort) {
    game.SwitchThroughChange(GameStatus::HOME);
    StepSeconds(0.1F);
    // This switch starts from within the first one, yet the release owed since the battle must
    // still happen. The second half makes the same double switch from the town, where nothing is
    // owed and the banner stays.
    game.SwitchThroughChange(GameStatus::HOME);
    StepSeconds(0.1F);
    EXPECT_TRUE(BannerCached()) << "the loading window covers the battle first";
    ReachHome();
    EXPECT_FALSE(BannerCached());

    windows.CacheTemplate(PrefabsFactory::MODEL, "banner", "{}");
    for (int i = 0; i < 2; ++i) {
        game.SwitchThroughChange(GameStatus::HOME);
        StepSeconds(0.1F);
    }
    ReachHome();
    EXPECT_TRUE(BannerCached()) << "a road that began in the town keeps them";
}

TEST_F(ChangeRoad, TellsTheLoadingWindowItIsFullBeforeItSwitches) {
    game.SwitchThroughChange(GameStatus::HOME);
    StepFrames(3, 1.0F / 3);  // the batch ends in a frame long enough to have counted every step already
    ReachHome();
    std::vector<std::string> progress;
    for (const std::string& call : windows.TakeCalls()) {
        if (call.starts_with("LoadingUI.SetProgress")) progress.push_back(call);
    }
    // Stops the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), "LoadingUI.SetProgress(1)");
}

}  // namespace
}  // namespace lantern
