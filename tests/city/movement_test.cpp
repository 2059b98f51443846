/*
 * Drives the avatar and the camera by simulated touches and by direct calls, and reads the result
 * from their positions. The stick, the drag and the walk to a task point are tested in the usual
 * mode, the camera's distance from walls in the change-game mode.
 */
#include "city/city_test.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

constexpr Vec2 stick{140, 160};
constexpr Vec2 fullTilt{0, 80};

TEST_F(CityTest, TheStickWalksTheAvatarAsTheCameraLooksUpToTheEdge) {
    Settle();
    Hands::Pull(stick, stick + Vec2(-80, 0));
    StepSeconds(1);
    EXPECT_GT(Place().x, 12) << "left of a camera that looks along -z";
    EXPECT_NEAR(control->playerObj->Forward().x, 1, 1e-3);
    EXPECT_TRUE(control->Player->roleAni->IsPlaying("move"));
    EXPECT_EQ(control->bindCamera->Object().Parent()->Position(), control->playerObj->Position());
    StepSeconds(20);
    // At more than 12 units a second the avatar would have gone over 200 by now; the edge of the
    // walkable ground holds it near 98.
    EXPECT_NEAR(Place().x, 98, 2);
    Hands::Mouse(PointerPhase::Up, stick);
    EXPECT_EQ(control->Player->currState, PlayerState::stand);
}

TEST_F(CityTest, ADragTurnsTheCameraWithinItsPitch) {
    Settle();
    Hands::Drag({600, 700}, {900, 50});
    EXPECT_EQ(control->Rota.x, 40);
    // The 300 pixels dragged sideways count as 300 * 640 / 720, about 267, times 10 and the frame
    // time, added to the starting 180. The 650 dragged vertically overshoot, so the pitch stops at
    // 40, as it does at -15 on the way back.
    EXPECT_NEAR(control->bindCamera->Object().Euler().y, 180 + 300 * 10 * Time::frameTime * 640 / 720, 0.1);
    Hands::Drag({600, 50}, {600, 700});
    EXPECT_EQ(control->Rota.x, -15);
}

TEST_F(CityTest, TheControlsAreHarmlessWhileTheAvatarLoads) {
    Arrive();
    control->StartMove();
    control->OnMove({0, 1});
    control->EndMove();
    EXPECT_FALSE(control->CheckTaskPos(1, {}));
    EXPECT_FALSE(control->moveTarget);
}

TEST_F(CityTest, TheWalkToATaskPointEndsInTheMainWindowAndTheCallback) {
    Settle();
    windows.OpenRecorder("TaskUI");
    lua.Run(
        "arrivals = 0; function go(pos) return manager:CheckTaskPos(pos, function() arrivals = arrivals + 1 end) end");
    // False is the answer both for point 3, which the city lacks, and for point 2, to which the
    // walk now sets out, so the result alone doesn't tell whether the avatar is moving.
    ExpectValues({{"go(1)", "true"}, {"go(3)", "false"}, {"manager.CityObj.moveTarget", "false"}, {"go(2)", "false"}});
    StepSeconds(1.9F);
    EXPECT_NEAR(Place().z, -16.9, 0.1);
    control->HideCityObjHandler(false);
    control->HideCityObjHandler(true);
    StepSeconds(6);
    EXPECT_NEAR(Place().z, -42.1, 0.2);
    EXPECT_NEAR(control->playerObj->Forward().z, -1, 1e-2) << "it still faces the point";
    EXPECT_EQ(lua.Eval<int>("arrivals"), 1);
    EXPECT_FALSE(GUIManager::Instance().IsWindowOpen("TaskUI"));
    EXPECT_TRUE(GUIManager::Instance().IsWindowOpen("MainBtnUI"));
}

TEST_F(CityTest, TheStickEndsTheWalkAndItsCallbackMayLeaveTheCity) {
    Settle();
    const auto leave = [] { GameManager::Instance().ChangeState(GameStatus::OPERA); };
    control->CheckTaskPos(2, leave);
    Hands::Drag(stick, stick + fullTilt);
    StepSeconds(10);
    EXPECT_GT(Place().z, -17);
    // Had the stopped walk still called back, the city would be left and control empty by now.
    control->CheckTaskPos(2, leave);
    StepSeconds(10);
    EXPECT_FALSE(control);
}

TEST_F(CityTest, TheChangeGameModeHasTheAvatarAlone) {
    SetChangeGame(true);
    session->player->ride = town::fox;
    Arrive();
    lua.Run("manager:ChangeRide(); manager:HideHandler(false)");
    StepFrames(framesToLoad);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty());
    ExpectValues({{"manager.CityObj", "nil"},
                  {"manager:CheckTaskPos(5)", "true"},
                  {"manager.MainCityObj.playerObj.name", "\"Nova_gunman\""}});
    EXPECT_EQ(control->PetNPC->Object().ChildCount(), 0);
    EXPECT_TRUE(control->joystick->IsRunning());
    EXPECT_EQ(control->Player->roleAni->Speed("stand1"), 0.375F);
    EXPECT_NEAR(Place().z, 73.7, 0.01);
}

TEST_F(CityTest, TheChangeGameCameraKeepsBeforeWallsAndFadesTheAvatar) {
    SetChangeGame(true);
    Settle();
    SceneObject& pivot = *control->bindCamera->Object().Parent();
    const auto wall = SceneObject::Create("wall", pivot);
    wall->SetLayer(18);
    wall->Add<BoxCollider>()->size = {1, 1, 0};
    const auto body = control->playerObj->GetInChildren<SkinnedMeshRenderer>()->OwnMaterial();

    // The wall is a child of the pivot and so stays behind it at each pitch. At pitch 0 the wall
    // sets the distance; at 9 it is too far off, and the tilt does, giving 6 and 3. Alpha 1 at
    // distance 3, against 0.5 at 4, shows that the wall causes the fade.
    const struct {
        float pitch, wallAt, distance, alpha;
    } cases[] = {{0, 1.25F, 1.25F, 0.5F}, {0, 4, 4, 0.5F}, {0, 0.4F, 0.4F, 0}, {-8, 9, 6, 1}, {-20, 9, 3, 1}};
    for (const auto& test : cases) {
        pivot.SetEuler({test.pitch, 0, 0});
        wall->SetLocalPosition({0, 0, -test.wallAt});
        control->GetCameraDis();
        EXPECT_NEAR(-control->bindCamera->Object().LocalPosition().z, test.distance, 1e-2);
        EXPECT_NEAR(body->GetColor("_Color").a, test.alpha, 1e-2) << test.wallAt;
    }
}

}  // namespace
}  // namespace lantern
