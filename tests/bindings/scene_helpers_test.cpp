/*
 * Checks the helpers through which scripts handle scene objects: layers, copies of templates,
 * animations, tweens, scroll grids and screen measures. Objects are spawned from JSON and handed
 * to Lua, a helper runs, and frames or seconds are stepped where its work is spread over time. The
 * results are then read from the objects themselves or from globals that the script filled.
 */
#include "core/game_manager.h"
#include "data/control_helpers.h"
#include "data/session.h"
#include "net/messages/ore.pb.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "support/engine/frames.h"
#include "support/game/windows.h"
#include "support/net/loopback_peer.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

// Inactive and off centre on purpose, so that a copy which is active and at the origin proves that
// the helper set both.
constexpr const char* iconTemplate =
    R"({"active": false, "localPosition": [5, 5, 0],
        "components": [{"class": "SpriteWidget", "loadAtlasName": "CommonAtlas", "loadSpriteName": "frame"}]})";

// Fixture that shortens the CommonFunManager table to C for scripts. It enters no game by itself,
// so tests that need the session do that first.
class SceneHelpers : public testing::Test {
protected:
    SceneHelpers() { state.SetGlobal("C", state.Global<lua::Table>("CommonFunManager")); }

    /// Scripts get it as `obj`.
    Ref<SceneObject> Given(const std::string& json) {
        const auto object = Spawn(json);
        // Each call replaces the global, so obj is the object spawned last.
        state.SetGlobal("obj", object);
        return object;
    }

    TestWindows windows;
    lua::State& state = LuaPlusManager::luaState();
};

TEST_F(SceneHelpers, EffectsKeepTheirOwnLayerBesideThePlayers) {
    const auto root =
        Given(R"({"layer": 13, "children": [{"name": "a", "active": false}, {"name": "b", "layer": 9}]})");
    // The root ends one layer above the one asked for with 15 and 12, but exactly on it with 8.
    // Child a follows even while inactive, and child b keeps 9 because that layer is passed as the
    // exception.
    for (const auto& [layer, rootLayer] : {std::pair{15, 16}, {12, 13}, {8, 8}}) {
        state.Run(fmt::format("C.ChangeLayerIncludeChildren(obj, {}, 9)", layer));
        EXPECT_EQ(root->Layer(), rootLayer);
        EXPECT_EQ(root->Child(0)->Layer(), layer);
        EXPECT_EQ(root->Child(1)->Layer(), 9);
    }
    EXPECT_EQ(ScriptError("C.ChangeLayerIncludeChildren(nil, 8, -1)"), "");
}

TEST_F(SceneHelpers, CopiesAreHandedOverInTurnOnceBound) {
    Given(iconTemplate);
    // The callback looks into copies, which is assigned only when CreatePrefabEx returns, so it
    // would raise if it ran within the call. The list counts from 0 and the callback from 1, hence
    // number - 1. A failed comparison would put false into seen.
    state.Run(R"lua(
        seen = {}
        copies = C.CreatePrefabEx(obj, {"a", "b", "c"}, function(number, copy)
            seen[#seen + 1] = copy == copies[number - 1] and copy.layer == 8 and number
        end)
        shown = C.CreatePrefab(obj, nil, function(copy) bound = copy end))lua");
    // The copies are handed over in later frames, so the results can be read only after some have
    // passed.
    StepFrames(5);
    ExpectValues({{"seen", "{1, 2, 3}"}, {"bound == shown", "true"}});
    const auto shown = state.Global<Ref<SceneObject>>("shown");
    EXPECT_TRUE(shown->IsActive());
    EXPECT_EQ(shown->LocalPosition(), Vec3(0));
    EXPECT_NE(shown->Get<SpriteWidget>()->Sprite(), nullptr);
}

TEST_F(SceneHelpers, TemplatesAreLoadedOnDemand) {
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "cart", "{}");
    windows.AddTemplate(PrefabsFactory::UIEFFECTPREFAB, "FX_RedPacket", R"({"name": "packet"})");
    const auto holder = Given("{}");
    state.Run("C.Yabiao(obj, 'cart', 'move') Database.CreatRedPacket()");
    StepFrames(5);
    EXPECT_EQ(holder->Child(0)->LocalPosition(), Vec3(0, -80, -100));
    EXPECT_EQ(holder->Child(0)->Layer(), 8);
    EXPECT_TRUE(World::Instance().Find("packet"));
    // The red packet removes itself, and three seconds are enough for that.
    StepSeconds(3);
    EXPECT_FALSE(World::Instance().Find("packet"));

    state.Run("Database.SetRedPacket():Wait(function() shownAgain = true end)");
    // No frame is stepped here: with the template at hand the wait is over at once.
    ExpectValues({{"shownAgain", "true"}});  // the template is cached by now
    EXPECT_TRUE(World::Instance().Find("packet"));
}

TEST_F(SceneHelpers, AClipLeadsIntoTheNextAtTheLastClipsSpeed) {
    const auto player = Given("{}")->Add<AnimationPlayer>();
    for (const char* name : {"wave", "stand"}) {
        const auto clip = std::make_shared<AnimationClip>();
        clip->length = 2;
        player->AddClip(name, clip);
    }
    // Both clips last 2 seconds. Played at the speed of stand, wave is over after 1 second, so 1.2
    // seconds is late enough to find stand playing; at speed 1 wave would still run.
    player->SetSpeed("stand", 2);
    state.Run("Database.SetAnimation(obj, 'wave', 'stand')");
    EXPECT_TRUE(player->IsPlaying("wave"));
    StepSeconds(1.2F);
    EXPECT_FALSE(player->IsPlaying("wave"));
    EXPECT_TRUE(player->IsPlaying("stand"));

    // An unknown clip changes nothing, and a call without a speed sets 1.5, also for a clip that
    // is not playing.
    state.Run("C.SetAniAndSpeed(obj, 'unknown', 3) C.SetAnimationSpeed(obj)");
    EXPECT_TRUE(player->IsPlaying("stand"));
    EXPECT_EQ(player->Speed("wave"), 1.5F);
}

TEST_F(SceneHelpers, TheLastCallOfTheOreButtonDecidesWhatIsShown) {
    LoopbackPeer server;
    server.ConnectClient();
    const auto searching =
        Given(R"({"children": [{"name": "icon"}, {"name": "searching", "active": false, "components": [
        {"class": "SpriteWidget"}, {"class": "AlphaTween", "enabled": false, "from": 0, "duration": 0.1}]}]})")
            ->Child(1);
    // Both calls run in one script, so the first is still pending when the second arrives. A full
    // second passes before the check, to show that the earlier call does not hide the object
    // afterwards.
    state.Run("Database.PlayOrPauseTween(obj, false) Database.PlayOrPauseTween(obj, true)");
    server.Expect<protobuf::PBFindOreRequest>();
    StepSeconds(1);
    EXPECT_TRUE(searching->IsActive());
    state.Run("Database.PlayOrPauseTween(obj, false)");
    StepSeconds(1);
    EXPECT_FALSE(searching->IsActive());
}

TEST_F(SceneHelpers, AScriptRefillsTheItemsOfAPlainGrid) {
    Database::OnEnterGame();
    // Names the method that is called on the script class when an item needs new content.
    Session()->luaFunctionName = "Refill";
    windows.AddScript("Shelf", R"lua(
        Shelf, refills = {}, {}
        function Shelf:Refill(item, ...) refills[#refills + 1] = {item.name, ...} end)lua");
    const auto view = Given(R"({"components": [
            {"class": "LuaPlusBehaviour", "luaFile": "Shelf", "luaClass": "Shelf"},
            {"class": "Panel"}, {"class": "ScrollView", "movement": "Vertical", "dragEffect": "None"}],
        "children": [{"name": "grid", "components": [{"class": "Grid", "cellHeight": 50}, {"class": "GUIScrollGrid"}],
                      "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]}]})");
    state.SetGlobal("grid", view->Child(0));
    state.Run("Database.CallScrollGridFunction(grid, 10)");
    // A move of 60 exceeds the cell height of 50, so one item changes ends: a goes behind c, and
    // on the way back it returns in front of b.
    for (float distance : {60.0F, -60.0F}) {
        view->Get<ScrollView>()->MoveBy({0, distance});
        StepFrames();
    }
    ExpectValues({{"refills", R"({{"a", 2, 1, "c"}, {"a", 0, 0, "b"}})"}});
}

TEST_F(SceneHelpers, TheRefillOfAGridItemNamesItsNeighbourByTheDirection) {
    Database::OnEnterGame();
    Session()->luaFunctionName = "Refill";
    windows.AddScript("Shelf", R"lua(
        Shelf = {}
        function Shelf:Refill(item, ...) refill = {item.name, ...} end)lua");
    const auto grid = Given(R"({"components": [{"class": "LuaPlusBehaviour", "luaFile": "Shelf", "luaClass": "Shelf"}],
        "children": [{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}, {"name": "e"}]})");
    const auto items = Items::From(grid->Children());
    // 0 refills the first item and names the one after it, 1 refills the last and names the one
    // before it. Other values take the first item with an empty name. The index 4 is passed on
    // unchanged.
    for (const auto& [IsShowDownUp, refilled] : {std::pair{0, R"({"a", 4, 0, "b"})"},
                                                 {1, R"({"e", 4, 1, "d"})"},
                                                 {2, R"({"a", 4, 2, ""})"},
                                                 {-1, R"({"a", 4, -1, ""})"}}) {
        Database::setItem(items, 4, IsShowDownUp);
        ExpectValues({{"refill", refilled}});
    }
}

TEST_F(SceneHelpers, MeasuresOfTheScreen) {
    StepFrames();
    const float halfHeight = GameManager::Instance().guiCamera->orthographicSize;
    const auto size = state.Eval("C.GetScreenSizeLua()").As<List<float>>();
    EXPECT_NEAR(size[1], 2 * halfHeight, 0.01);
    EXPECT_NEAR(size[2], 1280.0 / 720, 0.001);

    const auto camera = Given("{}")->Add<Camera>();
    GameManager::Instance().guiCamera->orthographicSize = 384;
    state.Run("Database.SetTeamInfo(obj)");
    EXPECT_EQ(camera->fieldOfView, 34);

    const auto zoom = [&] { return state.Eval("C.Instance.GetZoomValue").As<float>(); };
    EXPECT_EQ(zoom(), 640.0F / 720);
    // Resizing alone leaves the zoom as it was, since the value is kept until SetZoomValue works
    // it out again.
    Screen::SetSize(768, 1024);
    EXPECT_EQ(zoom(), 640.0F / 720);
    state.Run("C.SetZoomValue()");
    // The divisor is the shorter side of the screen, 720 before and 768 now, while the tall format
    // takes 852 instead of 640.
    EXPECT_EQ(zoom(), 852.0F / 768);
}

}  // namespace
}  // namespace lantern
