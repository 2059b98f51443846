/*
 * Checks how movies, talks, boss shows and guides hold a running battle and let it go on. The
 * fixture registers one movie template and three story rows; a test usually starts a battle at
 * double speed, opens a story, steps time and then compares the renderer's state, the time scale
 * and the windows that the GUI camera sees. A hold shows as a changed state, mostly with the scale
 * at 1, and its end as a scale of 2 again. The last tests leave the battle aside and check where a
 * movie leads when it ends in the login or opening flow.
 */
#include "assets/moive_manager.h"
#include "battle/view/story_hooks.h"
#include "config/rows/dungeon.h"
#include "config/rows/guide.h"
#include "config/rows/story.h"
#include "core/layers.h"
#include "features/guide/guid_manager.h"
#include "model/player_info.h"
#include "support/engine/frames.h"
#include "support/game/presenter_test.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using namespace CommonFunManager;

class Movies : public PresenterTest {
protected:
    static constexpr int talk = 1;
    static constexpr int movie = 2;  ///< two seconds, with the talk after the first
    // Its param "dusk" has no template here, which makes it the story that fails to load.
    static constexpr int missingMovie = 3;

    Movies() {
        windows.AddRecorder("CGOverUI");
        // The cutscene shows "talk" at second 1, and the component on that object opens story 1,
        // so the movie runs into a talk halfway through.
        windows.AddTemplate(PrefabsFactory::MOVIE, "dawn", R"({
            "components": [{"class": "Cutscene", "duration": 2, "events": [{"time": 1, "target": "talk", "active": true}]}],
            "children": [{"name": "talk", "active": false, "components": [{"class": "MoiveOpenTalk", "openStoryId": 1}]}]})");
        PutRow(ConfigStory{.id = talk});
        PutRow(ConfigStory{.id = movie, .type = 1, .param = "dawn"});
        PutRow(ConfigStory{.id = missingMovie, .type = 2, .param = "dusk"});
        Team() = {.list = {Place(hero)}, .formation = {0}};
    }

    void StartBattle() {
        Enter(GameStatus::BATTLE);
        windows.Settle();
        // A scale other than 1 lets the tests tell a restored speed from one that was merely
        // reset.
        Time::SetScale(2);
    }
    // A window can be open and still be hidden, as its layer may be missing from what the GUI
    // camera draws. The window has to exist, since its layer is read from it.
    bool IsSeen(const std::string& window) const { return manager.guiCamera->Sees(windows.Find(window)->Layer()); }
    // The change is still under way at this point: the status is CHANGE, and HOME is just the next
    // one.
    bool IsGoingHome() const {
        return manager.Status() == GameStatus::CHANGE && manager.NextStatus() == GameStatus::HOME;
    }

    MoiveManager& movies = MoiveManager::Instance();
};

TEST_F(Movies, HoldTheBattleAndAreHeldByTheirTalks) {
    StartBattle();
    OpenStory(movie, 0, 0);
    // Five seconds are more than the movie's two, yet it must not have ended, because the talk
    // from second 1 is still open.
    StepSeconds(5);
    EXPECT_THAT(windows.TakeCalls(), testing::Contains("TalkUI.ShowTalkwords(1, 0)"));
    EXPECT_TRUE(IsSeen("TalkUI") && IsSeen("CGOverUI"));
    EXPECT_FALSE(IsSeen("FightUI"));
    EXPECT_EQ(GetStorymodelLayer(), 21);

    TalkUICloseCheck();
    // Closing the talk leaves one second of the movie to play, so half a second later the battle
    // is still held.
    StepSeconds(0.5);
    EXPECT_EQ(renderer.State(), State::Pause);
    EXPECT_EQ(Time::Scale(), 1);

    StepUntil([&] { return !movies.isPlayCG; });
    EXPECT_NE(renderer.State(), State::Pause);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_TRUE(IsSeen("TalkUI") && IsSeen("FightUI"));
    EXPECT_FALSE(IsOpen("CGOverUI"));
    EXPECT_EQ(CountOf("dawn"), 0);
}

TEST_F(Movies, ThatAreSkippedOrMissingLetTheBattleGoOn) {
    // The movie is closed before its talk opens, then half a second after it, and the missing one
    // has to end without any call.
    const std::pair<int, std::function<void()>> cases[] = {
        {movie, [] { CloseCG(); }},
        {movie, [] { StepSeconds(1.5), CloseCG(); }},
        {missingMovie, [&] { StepUntil([&] { return !movies.isPlayCG; }); }}};
    StartBattle();
    for (const auto& [story, end] : cases) {
        // A new capture for each case keeps the errors of one story out of the next check.
        const LogCapture log;
        OpenStory(story, 0, 0);
        end();
        EXPECT_NE(renderer.State(), State::Pause);
        EXPECT_EQ(Time::Scale(), 2);
        StepFrames(3);
        EXPECT_TRUE(IsSeen("FightUI"));
        EXPECT_FALSE(IsOpen("TalkUI") || IsOpen("CGOverUI"));
        EXPECT_EQ(CountOf("dawn"), 0);
        // Errors must be logged for the missing movie and for no other, so the check fails both on
        // a silent failure and on a noisy skip.
        EXPECT_EQ(log.errors.empty(), story == movie);
    }
}

TEST_F(Movies, AreHeldAndEndedFromScripts) {
    StartBattle();
    lua::State& lua = lua::State::Instance();
    // With no movie playing the layer is 8; the first test expects 21 during one.
    ExpectValues({{"CommonFunManager.GetStorymodelLayer()", "8"}});
    const struct {
        const char* start;
        const char* end;
        State held;
        float heldScale;
    } cases[] = {
        {"CommonFunManager.ChangeFightState(1)", "CommonFunManager.ChangeFightState(0)", State::Pause, 2},
        {"CommonFunManager.OpenStory(1, 0, 0)", "CommonFunManager.TalkUICloseCheck()", State::Pause, 1},
        {"CommonFunManager.ShowBoss(7)", "CommonFunManager.ShowBossOver()", State::Show, 1},
    };
    for (const auto& [start, end, held, heldScale] : cases) {
        SCOPED_TRACE(start);
        lua.Run(start);
        EXPECT_EQ(renderer.State(), held);
        EXPECT_EQ(Time::Scale(), heldScale);
        lua.Run(end);
        EXPECT_NE(renderer.State(), held);
        EXPECT_EQ(Time::Scale(), 2);
    }
}

TEST_F(Movies, ASkippedGuideLetsTheBattleThatItHeldGoOn) {
    StartBattle();
    GuidManager& guide = GuidManager::Instance();
    for (const int ex : {1, 2}) {
        SCOPED_TRACE(ex);
        PutRows<ConfigGuidInfo>(
            {{.id = 1, .group = 1, .ex = ex, .targetPath = "Wait"}, {.id = 2, .group = 1, .nextid = 2}});
        // The skip moves the player's guide on to 2, so the second pass has to put it back to 1
        // first.
        game->player->guide = 1;
        guide.SetCheckGuid();
        guide.CheckGuidStart();
        EXPECT_EQ(renderer.State(), State::Pause);
        lua::State::Instance().Run("CommonFunManager.JumpGuild()");
        EXPECT_NE(renderer.State(), State::Pause);
        EXPECT_EQ(game->player->guide, 2);
    }
}

TEST_F(Movies, OfADungeonAreLoadedWithIt) {
    PutRow(ConfigDungeon{.id = 101, .monster = 1, .story = {0, 0, movie}});
    Enter(GameStatus::BATTLE);
    // No story has been opened yet; the prefab must be there from entering the battle alone.
    EXPECT_TRUE(PrefabsFactory::Instance().CheckPrefab(PrefabsFactory::MOVIE, "dawn"));
}

TEST_F(Movies, EndOnTheWayBackToTheLogIn) {
    OpenStory(movie, 0, 1);
    StepSeconds(2);
    manager.backToLogin();
    // No time is stepped after backToLogin, so the movie has to be gone and the GUI layer visible
    // by the time the call returns.
    EXPECT_FALSE(movies.isPlayCG);
    EXPECT_TRUE(manager.guiCamera->Sees(LayerIndex(Layer::GUI)));
    EXPECT_EQ(manager.NextStatus(), GameStatus::LOGIN);
}

TEST_F(Movies, TheOpeningStoryLeadsHome) {
    manager.openingStory = movie;
    manager.ChangeState(GameStatus::Open);
    StepSeconds(2);
    EXPECT_EQ(manager.Status(), GameStatus::Open);
    CloseCG();
    EXPECT_TRUE(IsGoingHome());

    manager.openingStory = 0;
    manager.ChangeState(GameStatus::Open);
    EXPECT_TRUE(IsGoingHome());

    // With SetChangeGame on, the opening story is passed over although one is set, and the way
    // home starts at once.
    SetChangeGame(true);
    manager.openingStory = movie;
    manager.ChangeState(GameStatus::Open);
    EXPECT_FALSE(movies.isPlayCG);
    EXPECT_TRUE(IsGoingHome());
}

}  // namespace
}  // namespace lantern
