/*
 * Runs the smaller feature scenes on templates or objects that the tests themselves build. What a
 * scene shows comes from the session, so teams, forts and guild members are filled in before the
 * scene is entered. The tests then act through scripts, server answers or the pointer, and compare
 * positions, visible objects and the calls that the recorded windows received. The escort and the
 * alliance map skip the scene change and spawn a drag area into the world instead.
 */
#include "features/scenes/formation_map.h"
#include "features/scenes/guild_hall.h"
#include "features/scenes/scene_test.h"
#include "model/dart.h"
#include "model/guild.h"
#include "model/team.h"
#include "net/messages/common.pb.h"
#include "net/messages/team.pb.h"
#include "platform/engine/render/camera.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using testing::ElementsAre;

constexpr const char* eye = R"({"name": "eye", "components": [{"class": "Camera"}]})";

TEST_F(FeatureSceneTest, ASceneThatCannotBeShownGivesWayToTheCity) {
    const LogCapture log;
    // No template is registered for this scene or the next, so neither can load and the game ends
    // in HOME.
    Enter(SpecialUIs::GUILD);
    EXPECT_EQ(game.Status(), GameStatus::HOME);
    Enter(SpecialUIs::ARMYGROUPTOWER);
    EXPECT_EQ(game.Status(), GameStatus::HOME);
}

TEST_F(FeatureSceneTest, TheFormationShowsTheTeamAndSwapsLeaveNobodyBetweenSlots) {
    const std::string map =
        R"({"components": [{"class": "BuzhengMapManager", "posArr": ["p0", "p1", "p2"]}], "children": [)" +
        Row("p", 3, R"(, "components": [{"class": "PositionTween", "enabled": false}])") + ", " + eye + "]}";
    windows.AddTemplate(PrefabsFactory::MAPPREFAB, "buzhengMap", map);
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "buzhengPrefab", map);
    windows.AddRecorder("BuZhengUI");
    session->player->follow = town::stranger;
    session->teamListInfo[0]->list[1]->set_hid(knight);
    // Each entry names the team member for its slot: p0 gets member 1, the knight, p1 member 2,
    // for whom no model appears, and p2 member 0, the player, who looks like `follow`.
    session->teamListInfo[0]->formation = {1, 2, 0};
    Screen::SetSize(1024, 768);
    Settle(SpecialUIs::BUZHENG);
    EXPECT_EQ(Find("p0/knight")->Position(), Vec3(0, 1, 0));
    EXPECT_EQ(Find("p1")->ChildCount(), 0);
    EXPECT_EQ(Find("p2/stranger/skin")->Layer(), 18);
    EXPECT_EQ(Find("eye")->Require<Camera>()->fieldOfView, 56);

    lua.Run("game:ChangePos(1, 3)");
    StepSeconds(0.3F);
    // Slots count from 1. The first swap sends the knight to slot 3 and the stranger to slot 1;
    // the second starts while they still move and sends the stranger on to slot 2, at x 1, and the
    // empty p1 to x 0.
    lua.Run("game:ChangePos(1, 2)");
    StepSeconds(1.1F);
    EXPECT_THAT(Find("knight")->Position(), IsAt(Vec3(2, 1, 0)));
    EXPECT_THAT(Find("stranger")->Position(), IsAt(Vec3(1, 1, 0)));
    EXPECT_THAT(Find("p1")->Position(), IsAt(Vec3(0)));

    Enter(SpecialUIs::DART);
    EXPECT_EQ(session->HomeStateFlag, "BuZhengUI");
    ExpectScriptErrors({{"game:ChangePos(1, 2)", "BuzhengMapManager"}});
    lua.Run("CommonFunManager.Buzhen(SceneObject.New('holder'))");
    StepFrames(2 * framesToLoad);
    EXPECT_TRUE(Find("holder/buzhengPrefab/p0/knight"));
    EXPECT_TRUE(session->buzhengMapInfo);
}

TEST_F(FeatureSceneTest, TheFortressShowsTheStateOfItsFortsAndTurnsWithADrag) {
    windows.AddTemplate(
        PrefabsFactory::SCENE, "bg_fortressB",
        R"({"components": [{"class": "PengLaiManager", "Pos": ["f0", "f1", "f2", "f3", "f4", "f5"]}], "children": [)" +
            Row("f", 6, R"(, "children": [{"name": "i"}, {"name": "a"}, {"name": "d"}])") + "]}");
    windows.AddRecorder("PenglaiUI_HomeUI");
    // Gives one letter for each fort with a look: the visible one of its children i, a and d, told
    // from the forts by having no children. It reads `session->fort` when called, so the scene
    // must be up by then.
    const auto forts = [&] {
        std::string looks;
        for (const auto& shown : session->fort->Tree()) {
            if (shown->ChildCount() == 0) looks += shown->name;
        }
        return looks;
    };
    // Two entries give a look to the first two forts alone: i for a value above 0, d for 0.
    session->fortPos = {5, 0};
    lua.Run("Database.SetFort(true)");
    Settle(SpecialUIs::PENGLAI);
    EXPECT_EQ(forts(), "id");
    session->fortPos = {5, 0, 0, 3, 0, 0};
    lua.Run("Database.SetFort(false)");
    EXPECT_EQ(forts(), "iddidd");
    windows.TakeCalls();
    // Defenders at positions that the fortress lacks stand nowhere.
    Dispatch({"PBGBattleHomeResponse",
              "state: 1 myguild {defends {position: 0 blood: 4} "
              "defends {position: 2 blood: 9} defends {position: 7 blood: 5}}"});
    EXPECT_EQ(forts(), "aiaaaa");
    // Positions count from 1, so 2 fills the second entry with its blood, 9; 0 and 7 lie outside
    // the six forts and are dropped.
    EXPECT_THAT(session->fortPos, ElementsAre(0, 9, 0, 0, 0, 0));
    EXPECT_THAT(windows.TakeCalls(), testing::Contains("PenglaiUI_HomeUI.ShowInfo()"));

    lua.Run("CommonFunManager.zoomValue = 2 game.fort:SendMessage('OnDrag', Vector2(3, 50))");
    EXPECT_THAT(game.mainCamera->Object().Euler(), IsAt(Vec3(17, 200, 0)));
}

TEST_F(FeatureSceneTest, TheGuildHallShowsTheMasterAndTheChosen) {
    windows.AddTemplate(PrefabsFactory::SCENE, "bg_guild",
                        R"({"components": [{"class": "GuildManager", "poss": ["p0", "p1", "p2"]}], "children": [)" +
                            Row("p", 3) + ", " + eye + "]}");
    for (const char* window : {"GuildUI", "Guild_CreatguildUI"}) windows.AddRecorder(window);
    const auto guild = session->myguildInfo;
    guild->guildMember.Edit().Set(1, Hold(GuildMember{.pid = 1, .job = 1, .resource = knight}));
    guild->guildMember.Edit().Set(2, Hold(GuildMember{.pid = 2, .job = 2, .resource = 0}));
    guild->guildMember.Edit().Set(3, Hold(GuildMember{.pid = 3, .job = 2, .resource = stranger}));
    // The places follow this order: p0 goes to the master in place of the first entry, p1 to key
    // 2, whose resource 0 gives no model, and p2 to key 3.
    for (const char* chosen : {"key: 3", "key: 2", "key: 3"})
        guild->showModel.Edit().Add(FromText<protobuf::IntIntEntry>(chosen));

    // It is left once while its models load.
    Enter(SpecialUIs::GUILD);
    // One frame is less than a load takes, so the first visit's models are still on their way when
    // it is left.
    StepFrames();
    Screen::SetSize(1024, 768);
    Enter(SpecialUIs::GUILD);
    EXPECT_THAT(windows.TakeCalls(), testing::Contains("GuildUI.ShowInfo()"));
    StepFrames(framesToLoad);
    EXPECT_TRUE(Find("p0/knight") && Find("p2/stranger"));
    EXPECT_EQ(Find("p1")->ChildCount(), 0);
    EXPECT_EQ(Find("eye")->Require<Camera>()->fieldOfView, 77);

    Dispatch({"PBGuildCreateResponse", "guild: 3"});
    EXPECT_EQ(game.Status(), GameStatus::SPECIALUI);
    Enter(SpecialUIs::DART);
    EXPECT_FALSE(GuildManager::Instance());
}

/// A drag area that fills the screen, with a further component.
void AddDragArea(const std::string& component, const std::string& children) {
    Spawn(R"({"name": "area", "layer": 8, "components": [{"class": "BoxCollider", "size": [2000, 2000, 0]}, )" +
          component + R"(], "children": [)" + children + "]}");
    StepFrames();
}

TEST_F(FeatureSceneTest, TheEscortPansWithinItsBoundsAndOpensTappedVehicles) {
    windows.OpenRecorder("DartUI");
    windows.AddRecorder("jiebiaojiemianUI");
    AddDragArea(R"({"class": "DartCameraCtr", "cameratemp": "rig"})", R"(
        {"name": "rig", "localPosition": [0, 0, 3000], "components": [{"class": "Camera", "orthographic": true, "orthographicSize": 360}]},
        {"name": "goal", "components": [{"class": "DartPrefab"}]},
        {"name": "rock", "localPosition": [-200, 0, 3100], "components": [{"class": "BoxCollider", "size": [50, 50, 50]}]},
        {"name": "my_vehicle_7", "localPosition": [0, 0, 3100], "components": [{"class": "BoxCollider", "size": [50, 50, 50]}]})");
    // This is 200 to the left of the centre and hits the rock, which opens nothing; the next click
    // hits the vehicle at the centre.
    Hands::Click({440, 360});
    windows.Settle();
    EXPECT_FALSE(IsOpen("jiebiaojiemianUI"));
    Hands::Click({640, 360});
    windows.Settle();
    EXPECT_TRUE(IsOpen("jiebiaojiemianUI"));
    EXPECT_EQ(session->dartHomeInfo->gameobj, Find("my_vehicle_7"));

    // The pointer moves by 1100 in x and 110 in y, far more than the 135 and 30 at which the rig
    // stops.
    Hands::Drag({1200, 600}, {100, 490}, 11);
    EXPECT_THAT(Find("rig")->Position(), IsAt(Vec3(135, 30, 3000)));

    lua.Run("CommonFunManager.DestroyNowDart(World.Find('goal'), World.Find('my_vehicle_7'), true)");
    // The vehicle is moved beneath the goal and goes after about 2 seconds: it is there at 1.9 and
    // gone at 2.1.
    StepSeconds(1.9F);
    EXPECT_TRUE(Find("goal/my_vehicle_7"));
    StepSeconds(0.2F);
    EXPECT_FALSE(Find("my_vehicle_7"));
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("DartUI.DartArriveAimToDestroy(true)"));
}

TEST_F(FeatureSceneTest, TheAllianceMapPansWithinTheLimitsOfItsScript) {
    windows.OpenRecorder("AllianceUI");
    AddDragArea(R"({"class": "AlliancMovePrefab", "guiCamera": "rig"})", R"({"name": "rig"})");
    lua.Run("game.AllianceSpeed = -0.5 game.AllianceXMax = 40 game.AllianceYMin = -100");
    // The pointer moves by -200 and 100, which the speed of -0.5 turns into 100 and -50; x is then
    // cut to its maximum, 40, and y stays, being above -100.
    Hands::Drag({600, 300}, {400, 400}, 2);
    EXPECT_EQ(Find("rig")->LocalPosition(), Vec3(40, -50, 0));
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("AllianceUI.SetPos()", "AllianceUI.SetPos()"));
}

}  // namespace
}  // namespace lantern
