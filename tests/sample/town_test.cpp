// Both towns with the sample's own templates, through real pointer events and the real renderer.

#include "assets/load_manager.h"
#include "city/city.h"
#include "city/controllers.h"
#include "city/scene_player_manager.h"
#include "core/game_manager.h"
#include "core/states/home_state.h"
#include "data/session.h"
#include "model/player_info.h"
#include "model/scene_player.h"
#include "model/team.h"
#include "net/messages/team.pb.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/random.h"
#include "platform/engine/scene/time.h"
#include "sample/packed_sample.h"
#include "support/engine/hands.h"
#include "support/engine/pixels.h"
#include "support/game/messages.h"
#include "support/net/loopback_peer.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

constexpr int pet = 60001;
constexpr int title = 70001;

class SampleTown : public PackedSample {
protected:
    // The seed is fixed first, so that random draws start alike for each test. The session is
    // filled here, before Enter loads the town.
    SampleTown() {
        Random::Seed(1);
        Database::OnEnterGame();
        *Session()->player = {.pid = 100, .name = "提灯客", .level = 5, .attrs = List<int>::Filled(16), .ride = pet};
        // The assignment above replaces the whole player, attributes included, so the title has to
        // be set after it.
        Session()->player->attrs[PlayerAttrEnum::TITLE] = title;
        Session()->teamListInfo[0]->SetTeamInfo(*FromText<protobuf::PBTeamInfo>("list {hid: 20001}"));
        GUIManager::Instance();
    }

    // Has to be called before the other helpers: `control` is set here, and Stick, Walk and Place
    // read through it. The controller is asked for after CreateCityObj, and that runs after the
    // assets are loaded. A failure of the batch ends the wait just as its completion does, so the
    // loop does not spin on.
    void Enter() {
        HomeState home;
        LoadManagerEx batch;
        home.QueueAssets(batch);
        batch.Loading();
        while (!batch.IsComplete() && batch.Failure().empty()) StepFrames();
        home.Enter(GameStatus::CHANGE);
        server.ConnectClient();
        City::Instance().CreateCityObj();
        control = City::Instance().Controller();
        StepSeconds(0.5F);
    }
    Vec2 Stick() const { return control->CityUICamera->WorldToScreen(control->joystick->Object().Position()); }
    /// Holds the stick at full tilt.
    void Walk(Vec2 direction, float seconds) const {
        // Read once before the pull, so that the release goes to the point where the pull began.
        const Vec2 stick = Stick();
        Hands::Pull(stick, stick + direction * 80.0F, 1);
        StepSeconds(seconds);
        Hands::Mouse(PointerPhase::Up, stick);
    }
    Vec3 Place() const { return control->playerObj->Position(); }
    void ExpectTheJoystickOnScreen() const {
        const Vec2 stick = Stick();
        // The stick's height counts from the bottom of the screen and the frame's rows from the
        // top, hence the subtraction: height 100 on a screen of 640 is row 540. Gold has much red
        // and little blue, while white or grey would give a difference of 0.
        const Color knob = DrawFrame().At(Truncate<int>(stick.x), Screen::Height() - Truncate<int>(stick.y));
        EXPECT_GT(knob.r - knob.b, 0.3) << "the golden star on its knob";
    }

    LoopbackPeer server;
    Ref<CityControl> control;
};

TEST_F(SampleTown, EveryCharacterCanBeReachedAndNoPlateStraysIntoView) {
    Enter();
    Session()->ScenePlayeractives.Add(Hold(ScenePlayerInfo{.pid = 1, .name = "听雨", .role = 20101, .ride = pet}));
    Session()->ScenePlayershows.Add(Hold(ScenePlayerInfo{.name = "青禾$1", .role = 20002, .title = title}));
    City::Instance().ShowOtherPlayers();
    StepSeconds(0.5F);
    const auto& characters = City::Instance().npcObjList;
    const auto behind = std::ranges::find_if(characters, [&](const Ref<SceneObject>& character) {
        return control->bindCamera->WorldToViewport(character->Position()).z < 0;
    });
    ASSERT_NE(behind, characters.end());
    for (const Vec3 corner : (*behind)->Require<CityNpc>()->title->titleName->WorldCorners()) {
        // What lies beyond the far clip plane is not drawn, so the plate of a character behind the
        // camera stays hidden.
        EXPECT_GT(control->CityUICamera->WorldToViewport(corner).z, control->CityUICamera->farClip);
    }
    for (int point = control->taskPos.Count(); point >= 1; --point) {
        // The first call finds the avatar away from the point; ten seconds later the same call
        // must find it arrived. Points count from 1 here, while taskPos is indexed from 0.
        EXPECT_FALSE(control->CheckTaskPos(point, {})) << point;
        StepSeconds(10);
        EXPECT_TRUE(control->CheckTaskPos(point, {})) << point;
    }
    ExpectTheJoystickOnScreen();
}

TEST_F(SampleTown, OtherPlayersWanderAtTheAvatarsWalkingSpeed) {
    Enter();
    Session()->ScenePlayeractives.Add(Hold(ScenePlayerInfo{.pid = 1, .name = "听雨", .role = 20101}));
    City::Instance().ShowOtherPlayers();
    const auto wanderer = control->ScenePlayer->Child(0)->Get<SceneplayerManager>();
    for (float seconds = 0; !wanderer->playerisRun && seconds < 10; seconds += Time::Delta()) StepFrames();
    StepFrames();
    ASSERT_TRUE(wanderer->playerisRun);
    EXPECT_EQ(wanderer->PlayerAgent->speed, 10);
}

TEST_F(SampleTown, TheFirstViewIsOfTheLanternTreeAndStaysThereWhenTheCameraIsFirstTurned) {
    Enter();
    const Camera& camera = *control->bindCamera;
    const auto inView = [&](Vec3 point) {
        const Vec3 seen = camera.WorldToViewport(point);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    constexpr int mayor = 1;
    EXPECT_TRUE(inView(control->taskPos[mayor - 1]->Position()));
    for (int slot = 0; slot < control->showplayer->ChildCount(); ++slot) {
        EXPECT_TRUE(inView(control->showplayer->Child(slot)->Position())) << slot;
    }
    const Vec3 before = camera.Object().Forward();
    Hands::Drag({600, 400}, {610, 400});
    // The dot product of two directions of length 1 is the cosine of the angle between them, so a
    // value above the cosine of 5 degrees, about 0.996, means a smaller turn than that.
    EXPECT_GT(glm::dot(before, camera.Object().Forward()), std::cos(glm::radians(5.0F)));
}

TEST_F(SampleTown, AWalkToATaskPointQuickensOnlyAfterTwoSeconds) {
    Enter();
    constexpr int guard = 3;
    const Vec3 post = control->taskPos[guard - 1]->Position();
    const Vec3 away = glm::normalize(Place() - post);
    struct Case {
        float distance;
        std::vector<float> speeds;
    };
    for (const auto& [distance, speeds] : {Case{4.5F, {1}}, Case{20, {1, 5}}}) {
        SCOPED_TRACE(distance);
        control->PlayerAgent->Object().SetPosition(post + away * distance);
        StepFrames();
        ASSERT_FALSE(control->CheckTaskPos(guard, {}));
        std::vector<float> seen;
        float seconds = 0;
        for (; control->moveTarget && seconds < 10; seconds += Time::Delta()) {
            // Notes a speed when it differs from the last one, so frames at 1, 1, 5, 5 give {1,
            // 5}.
            if (seen.empty() || seen.back() != control->PlayerAgent->speed) seen.push_back(control->PlayerAgent->speed);
            StepFrames();
        }
        EXPECT_EQ(seen, speeds);
        // The walk with one speed must end within two seconds, and the one with two speeds must
        // last at least that long.
        EXPECT_EQ(seconds < 2, speeds.size() == 1) << seconds;
    }
}

TEST_F(SampleTown, TheTerraceEndsAtItsRailing) {
    SetChangeGame(true);
    Enter();
    Walk({0, -1}, 3);
    EXPECT_NEAR(Place().x, 21.5, 0.5);
    // The height is checked as well, so that an avatar that went over the edge and fell would fail
    // the test.
    EXPECT_NEAR(Place().y, 6, 0.15);
    ExpectTheJoystickOnScreen();
}

}  // namespace
}  // namespace lantern
