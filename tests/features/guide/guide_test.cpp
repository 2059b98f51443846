/*
 * Runs the guide on tables written by each test, against a small shop window and a loopback
 * server. A step ends on a click, a word, or a window opening or closing, and the guide moves on
 * to the next step or the next group. The tests follow this through the running step's id, the
 * visible parts of the overlay, the button names collected in the Lua table `presses`, and the
 * guide points the server receives. The guide itself is a single shared instance, so each test
 * starts it through the same helper.
 */
#include "features/guide/guid_manager.h"

#include "base/text.h"
#include "config/rows/text.h"
#include "core/game_manager.h"
#include "model/player_info.h"
#include "net/messages/player.pb.h"
#include "net/send/message_send.h"
#include "platform/widgets/pointer/scroll_view.h"
#include "support/engine/hands.h"
#include "support/game/window_resources.h"
#include "support/game/windows.h"
#include "support/game/world.h"
#include "support/net/loopback_peer.h"
#include "support/widgets/stage.h"
#include "ui/script/lua_plus_behaviour.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Values for a step's `over` column, which decides the kind of event that ends the step. A step
// that leaves the column out gets 0, a press.
constexpr int pressed = 0;
constexpr int word = 3;
constexpr int closed = 5;
constexpr int opened = 6;

ArchiveEntries GuideResources() {
    ArchiveEntries entries = SampleResources("guide");
    // The guide's atlas goes by its own name, so the sample atlas is added a second time under
    // that name.
    entries.emplace("GuideAtlas.json", SampleAtlasEntries().at("atlas.json"));
    return entries;
}

class Guide : public WorldTest {
protected:
    Guide() {
        PutRows<ConfigUIText>({{.id = 1852, .text = "skip"}});
        server.ConnectClient();
        // Each button serves a case: two clickable ones apart from each other, a hidden one as a
        // target that cannot be shown, and one far down a list that has to be scrolled to. The
        // handler writes down the name of the button it was called with, which tells a click that
        // got through from one that was blocked.
        windows.AddWindow("ShopUI", R"({"script": "ShopUI", "children": [
            {"name": "buy", "kind": "GUI_BUTTON", "UISPRITENAME": "frame", "at": [200, 100], "CALL": "OnPress"},
            {"name": "sell", "kind": "GUI_BUTTON", "UISPRITENAME": "frame", "at": [-200, 100], "CALL": "OnPress"},
            {"name": "secret", "kind": "GUI_BUTTON", "SHOW": false},
            {"name": "view", "kind": "GUI_SCROLLVIEW", "MOVEMENT": 1, "MOVE1": [200, 200], "children": [
                {"name": "far", "kind": "GUI_ICONBTN", "UISPRITENAME": "frame", "at": [0, -500], "SHOW2": true,
                 "CALL": "OnPress"}]}]})",
                          R"(ShopUI = {}
                             presses = {}
                             function ShopUI:OnPress(button) table.insert(presses, button.name) end)");
        windows.Open("ShopUI");
    }

    // The player is put into the group of the first row, so the list must not be empty and its
    // first row must belong to the group to be started. The check has to be requested before
    // CheckGuidStart looks for a group.
    void Start(std::initializer_list<ConfigGuidInfo> steps) {
        PutRows<ConfigGuidInfo>(steps);
        session->player->guide = steps.begin()->group;
        guide.SetCheckGuid();
        guide.CheckGuidStart();
        StepFrames(2);
    }

    /// The guide points sent since the last time.
    std::vector<int> Reported() {
        // Sends a marker after everything sent so far and reads until it comes back. This way the
        // loop knows where to stop without waiting for a message that may never come. Messages of
        // other kinds are dropped.
        constexpr int endMark = 1;
        MessageSend::Instance().Send(endMark, "");
        std::vector<int> points;
        for (Envelope sent = server.Receive(); sent.cmd != endMark; sent = server.Receive()) {
            if (sent.cmd == CommandOf<protobuf::PBNewPlayerGuideRequest>())
                points.push_back(Decode<protobuf::PBNewPlayerGuideRequest>(sent.body)->guide_point());
        }
        return points;
    }

    int Running() const { return session->GetCurrenGuideInfoID(); }
    // An empty path asks for the overlay itself. An object that doesn't exist counts as not shown.
    static bool Shows(const std::string& path) {
        const auto object = GUIManager::Instance().GetUIManagerChild("GuideOverlay/" + path);
        return object && object->IsActiveInHierarchy();
    }

    TestWindows windows{GuideResources()};
    LoopbackPeer server;
    GuidManager& guide = GuidManager::Instance();
};

TEST_F(Guide, OnlyTheCopyTakesClicksAndItRunsTheTargetsHandler) {
    Start({{.id = 1, .group = 1, .must = 1, .targetPath = "ShopUI/buy", .over = pressed, .value1 = "buy", .nextid = 2},
           {.id = 2, .group = 1, .must = 1, .targetPath = "ShopUI/sell", .value1 = "sell", .nextid = 9},
           {.id = 3, .group = 2, .targetPath = "Wait", .over = word, .value1 = "done", .nextid = 3}});
    // The point goes out as the group starts, before any click, and names the group to go on with.
    // The 9 in the second step is not sent at any time.
    EXPECT_THAT(Reported(), ElementsAre(2));
    // Neither event may end the step: the click misses the target, and the second has the right
    // word but is of the wrong kind.
    windows.Click("ShopUI/sell");
    TellGuide(GuidFinType::GuidFin_OpenWindow, "buy");
    EXPECT_EQ(Running(), 1);

    // The target moves while the step is running, and the hand has to follow it.
    windows.Find("ShopUI/buy")->SetLocalPosition({300, -50, 0});
    StepFrames(2);
    EXPECT_EQ(Vec2(windows.Find("GuideOverlay/GuidePre/hand")->Position()), Vec2(300, -50));
    windows.Click("ShopUI/buy");
    EXPECT_EQ(Running(), 2);
    EXPECT_THAT(Reported(), IsEmpty());

    // `presses` lists "sell" once, which shows that the earlier click on it was blocked. The
    // second group then starts with a step that only waits, so the overlay is gone.
    windows.Click("ShopUI/sell");
    ExpectValues({{"presses", R"({"buy", "sell"})"}});
    EXPECT_FALSE(Shows(""));
    EXPECT_EQ(Running(), 3);
    EXPECT_THAT(Reported(), ElementsAre(3));
    lua::State::Instance().Run("CommonFunManager.SetGuidValue('done')");
    EXPECT_FALSE(guide.MNowGuidInfo());
    ExpectValues({{"#GetGuidById(1)", "2"}});
}

TEST_F(Guide, AGroupWaitsForItsConditionsAndIsPassedOverWhenItsGoalIsMet) {
    // Goal 18 is met from the start, yet the group isn't passed over until the player has the
    // level its first step asks for. Then it is skipped as a whole: step 1 never runs, 19 is
    // reported and step 3 starts.
    constexpr int noTicketLeft = 18;
    const int level = session->player->level + 1;
    Start({{.id = 1, .group = noTicketLeft, .level = level, .targetPath = "Wait"},
           {.id = 2, .group = noTicketLeft, .nextid = 19},
           {.id = 3, .group = 19, .targetPath = "Wait"}});
    EXPECT_EQ(Running(), 0);
    session->player->level = level;
    guide.CheckGuidStart();
    EXPECT_EQ(Running(), 3);
    EXPECT_THAT(Reported(), ElementsAre(19));
}

TEST_F(Guide, AnOpenDefaultWindowAndMissingTargetsMoveOn) {
    // Step 1 is done at once because its window is already open. Step 2 has a hidden target and
    // jumps to 4, past step 3. Closing the shop ends step 4, and step 5, with an empty target,
    // ends the group; as group 2 has no rows, the guide stops.
    Start({{.id = 1, .group = 1, .targetPath = "Wait", .defultWindow = "ShopUI"},
           {.id = 2, .group = 1, .targetPath = "ShopUI/secret", .moveto = 4},
           {.id = 3, .group = 1, .targetPath = "Wait"},
           {.id = 4, .group = 1, .targetPath = "Wait", .over = closed, .value1 = "ShopUI"},
           {.id = 5, .group = 1, .must = 1, .targetPath = "", .nextid = 2}});
    EXPECT_EQ(Running(), 4);
    Close("ShopUI");
    EXPECT_FALSE(guide.isStart());
    EXPECT_THAT(Reported(), ElementsAre(2));
}

TEST_F(Guide, FaultyTablesEndTheGroupAndLeaveTheScreenFree) {
    const LogCapture expected;
    // Steps 1 and 2 have no target and send the guide to each other, and group 18 is met already
    // and names itself as the next, so both would go round without end. Step 3 has words where a
    // position belongs.
    Start({{.id = 1, .group = 1, .targetPath = "nowhere", .moveto = 2},
           {.id = 2, .group = 1, .targetPath = "nowhere", .moveto = 1},
           {.id = 3, .group = 2, .must = 2, .value2 = "no position"},
           {.id = 4, .group = 18, .nextid = 18}});
    for (const int group : {1, 2, 18}) {
        session->player->guide = group;
        guide.SetCheckGuid();
        guide.CheckGuidStart();
        EXPECT_FALSE(guide.isStart() || Shows("")) << group;
    }
}

TEST_F(Guide, TheScriptOfACopyMayEndTheGuideAndThenFail) {
    const LogCapture expected;
    lua::State::Instance().Run("function ShopUI.awake() CommonFunManager.SetGuidValue('done') error('faulty') end");
    // `hasAwake` is set only after the script has been added, so `awake` is left to run on the
    // overlay's copy. There it ends the step while the copy is still being set up, and then raises
    // an error.
    const auto script = windows.Find("ShopUI/buy")->Add<LuaPlusBehaviour>();
    script->luaFile = script->luaClass = "ShopUI";
    script->hasAwake = true;
    Start({{.id = 1, .group = 1, .must = 1, .targetPath = "ShopUI/buy", .over = word, .value1 = "done", .nextid = 2}});
    EXPECT_FALSE(guide.MNowGuidInfo() || Shows(""));
    EXPECT_THAT(Reported(), ElementsAre(2));
}

TEST_F(Guide, EachWaitTakesItsOwnTime) {
    const auto wait = [](int id, int steps) {
        return ConfigGuidInfo{.id = id,
                              .group = 1,
                              .must = 2,
                              .over = word,
                              .value1 = "waittime",
                              .value2 = "-200,100",
                              .waitTime = steps};
    };
    // The opening lies at -200,100, right over the sell button, so only that click gets through.
    Start({wait(1, 10), wait(2, 50), {.id = 3, .group = 1, .targetPath = "Wait"}});
    windows.Click("ShopUI/buy");
    windows.Click("ShopUI/sell");
    ExpectValues({{"presses", R"({"sell"})"}});  // through the opening

    // Three frames of six fixed steps make 18: enough for the first wait of 10, short of the 60
    // for both. Another 50 bring the count to 68 and end the second wait too.
    StepFrames(3, 6 * Time::FixedStep());
    EXPECT_EQ(Running(), 2);
    StepFixed(50);
    EXPECT_EQ(Running(), 3);
}

TEST_F(Guide, TheStepChoosesTheOverlaysParts) {
    const auto step = [](int must, std::string says) {
        return ConfigGuidInfo{.id = must,
                              .group = 1,
                              .must = must,
                              .targetPath = "ShopUI/buy",
                              .over = word,
                              .value2 = "1,2",
                              .sayInfo = says};
    };
    // One step for each value of `must`, from 1 to 5, in the order of the expected lists below. A
    // text of "0" means no dialogue, so only the first step shows one.
    Start({step(1, "Hello"), step(2, "0"), step(3, "0"), step(4, "0"), step(5, "0")});
    for (const char* expected : {"buy mask hand dialogue", "opening opening/rim hand", "opening hand",
                                 "buy mask secondHand", "buy secondOpening hand"}) {
        std::vector<std::string> shown;
        if (Shows("buy")) shown.emplace_back("buy");
        for (const std::string part :
             {"mask", "opening", "opening/rim", "secondOpening", "hand", "secondHand", "dialogue", "skip"}) {
            if (Shows("GuidePre/" + part)) shown.push_back(part);
        }
        EXPECT_EQ(Join(shown, " "), expected);
        // The steps leave `value1` empty, so the empty word is the one that ends them.
        TellGuide("");
        StepFrames();
    }
}

TEST_F(Guide, AnItemOfAListIsScrolledIntoViewAndCannotBeDragged) {
    // The item lies at y -500, outside the 200 × 200 view. The guide scrolls it until it stands at
    // the 40 given in `value2`, and neither a drag nor its movement may shift it from there; a
    // click at the same point must still reach it.
    Start(
        {{.id = 1, .group = 1, .must = 1, .ex = 3, .targetPath = "ShopUI/view/far", .value1 = "far", .value2 = "40"}});
    const Vec2 onScreen(640, 400);
    Hands::Drag(onScreen, onScreen + Vec2(0, 90));
    EXPECT_NEAR(windows.Find("GuideOverlay/far")->Position().y, 40, 0.01);
    Hands::Click(onScreen);
    ExpectValues({{"presses", R"({"far"})"}});
}

TEST_F(Guide, SkippingNeedsANextGroup) {
    Start({{.id = 1, .group = 1, .must = 1, .targetPath = "ShopUI/buy", .jump = 1},
           {.id = 2, .group = 1, .nextid = 2},
           {.id = 3, .group = 2, .must = 1, .targetPath = "ShopUI/sell", .jump = 1}});
    // The first skip leaves group 1 altogether, passing over step 2. Group 2 has no next group, so
    // the second skip changes nothing and step 3 stays.
    for (int i = 0; i < 2; ++i) {
        windows.Click("GuideOverlay/GuidePre/skip");
        EXPECT_EQ(Running(), 3);
    }
    EXPECT_THAT(Reported(), ElementsAre(2));
    guide.ClearGuide();
    StepFrames();
    EXPECT_FALSE(Shows(""));
}

TEST_F(Guide, InTheCityAGroupStartsFromTheMainScreenAndCanPresentFeatures) {
    PutRows<ConfigOpenGuidePanel>({{.id = 4}});
    windows.OpenRecorder("MainBtnUI");
    windows.OpenRecorder("OpenGuidePanelUI");
    GameManager::Instance().ChangeState(GameStatus::HOME);
    // In "4,x,5" the x is no number and is dropped, while 5 is kept though it has no row. The
    // window therefore gets two entries, the second of them nil.
    Start({{.id = 1,
            .group = 1,
            .targetPath = "OpenGuidePanel",
            .over = opened,
            .value1 = "OpenGuidePanelUI",
            .value2 = "4,x,5"},
           {.id = 2, .group = 1, .targetPath = "Wait"}});
    windows.Settle();
    EXPECT_TRUE(IsOpen("MainBtnUI") && !IsOpen("ShopUI"));
    EXPECT_EQ(Running(), 2);
    lua::State::Instance().Run("shown = Recorded['OpenGuidePanelUI.SetShowInfo'][1]");
    ExpectValues({{"{shown.Count, shown[0].id}", "{2, 4}"}, {"shown[1]", "nil"}});
}

TEST_F(Guide, ScriptsCanRunAGroupThemselves) {
    // With this set, starting the group leaves the guide at step 0 until a script names a step.
    // Scripts count from 0, so 1 selects the row with id 2.
    SetChangeGame(true);
    Start({{.id = 1, .group = 1, .targetPath = "Wait"}, {.id = 2, .group = 1, .targetPath = "Wait"}});
    EXPECT_EQ(guide.Step(), 0);
    lua::State::Instance().Run("GuidRun2CS(1, false)");
    EXPECT_EQ(Running(), 2);
    // With true as the second argument the guide runs the step, but the session's running id stays
    // 0.
    lua::State::Instance().Run("GuidRun2CS(0, true)");
    EXPECT_EQ(Running(), 0);
    EXPECT_EQ(guide.MNowGuidInfo()->id, 1);

    // While a group is running, GetNowGuide answers with that group. The player's own value, 7,
    // appears there only after the guide is cleared.
    session->player->guide = 7;
    ExpectValues({{"Database.GetNowGuide()", "1"}, {"Database.game:GetCurrentGuideID()", "7"}});
    guide.ClearGuide();
    ExpectValues({{"Database.GetNowGuide()", "7"}});
}

}  // namespace
}  // namespace lantern
