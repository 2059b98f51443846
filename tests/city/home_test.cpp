/*
 * Tests what entering, leaving and hiding the city does to the scene, its controller and the
 * windows. The controller lives for one visit, while the scene object is only switched off on
 * leaving and is used again on the next visit. Visits start with Arrive and end with a change of
 * the game's status.
 */
#include "city/city_test.h"
#include "config/rows/story.h"
#include "model/scene_player.h"
#include "platform/engine/render/screen.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CityTest, TheSceneAndItsCharactersOutlastEachVisitsController) {
    // Only row 1 can be placed. The city has two task points, so posts 3 and 0 name none, and row
    // 4 has a good post but a resource, 999, that gives no character.
    PutRows<ConfigNpc>({{.id = 1, .name = "Mayor", .title = "host", .resourceID = town::knight, .guidePost = 2},
                        {.id = 2, .resourceID = town::knight, .guidePost = 3},
                        {.id = 3, .resourceID = town::knight, .guidePost = 0},
                        {.id = 4, .resourceID = 999, .guidePost = 1}});
    for (int visit = 0; visit < 2; ++visit) {
        Arrive();
        const auto root = City::Instance().CitySceneObj;
        lua.Run("manager:CreateCityObj()");
        EXPECT_THAT(TakeRequests(), ElementsAre("send PBMainCityRequest {}"));
        EXPECT_EQ(root->ChildCount(), 3);
        // On the second visit this would be 2 if the characters were put into the kept scene
        // again.
        ASSERT_EQ(root->GetAllInChildren<CityNpc>().size(), 1);
        EXPECT_EQ(PlateOf(root->Require("taskPos/2/knight")->Get<CityNpc>()), "Mayor");
        EXPECT_FALSE(GameManager::Instance().mainCamera->IsRunning());
        windows.Settle();
        EXPECT_TRUE(GUIManager::Instance().IsWindowOpen("MainBtnUI"));

        GameManager::Instance().ChangeState(GameStatus::OPERA);
        EXPECT_FALSE(control);
        EXPECT_FALSE(root->IsActive());
        EXPECT_TRUE(GameManager::Instance().mainCamera->IsRunning());
    }
}

TEST_F(CityTest, AWindowThatLeavesTheCityAsTheWayBackReopensItLeavesNoControllerBehind) {
    windows.AddWindow("TravelUI", R"({"script": "TravelUI", "record": "RECORD_MAIN"})", R"(
        TravelUI = {}
        function TravelUI:OnOpen()
            if leave then
                manager:SetChangeStateNextByIndex(GameStatus.OPERA)
                manager:ChangeStateUseIndex(GameStatus.CHANGE)
            end
        end)");
    GUIManager& gui = GUIManager::Instance();
    Arrive();
    windows.OpenRecorder("MainBtnUI");
    // Kept when closed, as the main windows are, so that reopening it runs its script at once.
    gui.catchUIList.Add("TravelUI");
    gui.OpenWindow("TravelUI");
    windows.Settle();
    // Closed by the code, as a state switch closes it, so that its record stays for the way back to reopen it.
    gui.CloseWindow("TravelUI");
    windows.Settle();

    // Unset until now, so the first opening did no more than leave its record. From here on OnOpen
    // sends the game to OPERA while the switch to HOME is still running.
    lua.Run("leave = true");
    GameManager& game = GameManager::Instance();
    game.SwitchThroughChange(GameStatus::HOME);
    constexpr int fewFrames = 100;
    for (int frame = 0; frame < fewFrames && game.Status() != GameStatus::OPERA; ++frame) StepFrames();
    ASSERT_EQ(game.Status(), GameStatus::OPERA);
    EXPECT_TRUE(gui.IsWindowOpen("TravelUI"));
    EXPECT_FALSE(City::Instance().Controller());
}

TEST_F(CityTest, LoggingOutInMidLoadBuildsNothingMore) {
    for (const char* window : {"LoginbgUI", "LoginBtnUI"}) windows.AddRecorder(window);
    PutRows<ConfigNpc>({{.id = 1, .resourceID = town::knight, .guidePost = 2}});
    session->player->ride = town::fox;
    session->ScenePlayeractives.Add(Hold(ScenePlayerInfo{.pid = 1, .role = town::stranger, .ride = town::owl}));
    // No frame is stepped between here and backToLogin, so the avatar, the pet, the townsman and
    // the other player are still loading when the city goes.
    Arrive();
    City::Instance().ShowOtherPlayers();
    GameManager::Instance().backToLogin();
    StepSeconds(2);
    EXPECT_EQ(GameManager::Instance().Status(), GameStatus::LOGIN);
    for (const auto& root : World::Instance().Roots()) {
        // Inactive objects are searched too, since a city that was left is kept switched off.
        EXPECT_THAT(root->GetAllInChildren<PlatedFigure>(Search::WithInactive), IsEmpty()) << root->name;
    }
}

TEST_F(CityTest, HidingTheControlsOrTheWholeCity) {
    lua.Run("manager:HideHandler(false)");
    // There is no controller yet, so the call can only set the flag, which Arrive then clears.
    EXPECT_TRUE(session->IsHideHandler);
    Arrive();
    EXPECT_FALSE(session->IsHideHandler);
    EXPECT_TRUE(control->joystick->IsRunning());

    lua.Run("manager:HideHandler(false)");
    EXPECT_FALSE(control->joystick->IsRunning() || control->DragArea()->IsActive());
    EXPECT_TRUE(control->bindCamera->IsRunning());

    lua.Run("manager:HideCityObjHandler(false)");
    StepFrames(framesToLoad);
    EXPECT_FALSE(control->bindCamera->IsRunning() || control->cityObj->IsActive());
    lua.Run("manager:HideCityObjHandler(true)");
    EXPECT_TRUE(control->Player->IsRunning()) << "the avatar's load went on while the city was hidden";
}

TEST_F(CityTest, ATabletGetsAWiderViewAndItsOwnDragFactor) {
    Screen::SetSize(1024, 768);
    Arrive();
    // The factor is 852 over the height, here about 1.11; ADragTurnsTheCameraWithinItsPitch has
    // 640 over 720 for the usual screen.
    EXPECT_FLOAT_EQ(control->ZoomVal, 852.0F / 768);
    EXPECT_EQ(control->bindCamera->fieldOfView, 70);
}

}  // namespace
}  // namespace lantern
