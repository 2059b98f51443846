/*
 * Tests the window manager: the depths it gives to windows, and how it shows, hides, caches,
 * closes and records them, from C++ and from scripts. The depth tests share one scheme. A level
 * starts at 100 times its number, each further window that counts adds 20, panels inside a window
 * are raised by the same amount, and the window's z is minus its depth. Preloading with `InitUI`
 * is a task, so frames must be stepped before the windows are used.
 */
#include <functional>
#include <map>

#include "core/game_manager.h"
#include "net/tcp_connect.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "support/engine/pixels.h"
#include "ui/gui_pool.h"
#include "ui/notices/message_box.h"
#include "ui/window_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class WindowManager : public WindowTest {
protected:
    void OpenAll(std::initializer_list<const char*> names, const std::string& layout = "{}") const {
        for (const char* name : names) {
            windows.AddWindow(name, layout);
            windows.Open(name);
        }
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& form : gui.Object().GetAllInChildren<GUIForm>()) names.push_back(form->GetName());
        std::ranges::sort(names);
        return names;
    }
};

// A is at 100 and PackUI at 120. B shares the 120, which puts its list at 120 + 2 = 122. Opened
// again, PackUI counts as the third, at 100 + 2 * 20 = 140.
TEST_F(WindowManager, DepthsFollowTheLevelAndItsOpenWindows) {
    const std::string popup = R"({"LEVEL": 1, "children": [{"name": "list", "kind": "GUI_PANEL", "PANELDEPTH": 2}]})";
    OpenAll({"A", "PackUI", "B"}, popup);
    OpenAll({"Low"});
    EXPECT_EQ(PanelDepth("Low"), 0);
    EXPECT_EQ(PanelDepth("A"), 100);
    EXPECT_EQ(PanelDepth("PackUI"), 120);
    EXPECT_EQ(PanelDepth("B/list"), 122) << "a cached window is not counted on its first opening";
    EXPECT_EQ(windows.Find("B")->LocalPosition(), Vec3(0, 0, -120));

    gui.SetAllUIState(false);
    gui.OpenWindow("PackUI");
    EXPECT_EQ(PanelDepth("PackUI/list"), 142) << "the earlier raise is taken back";
    gui.CloseWindow("PackUI");
    EXPECT_EQ(PanelDepth("PackUI"), 0);
    EXPECT_EQ(PanelDepth("PackUI/list"), 2);

    gui.OpenWindow("PackUI");
    // A close that subtracted the current depth would leave the list at 142 - 195 = -53;
    // subtracting the raise of 140 gives 2.
    state.Run("GUIManager.Instance:FindWindow('PackUI').formCtrl.depth = 195");
    gui.CloseWindow("PackUI");
    EXPECT_EQ(PanelDepth("PackUI/list"), 2) << "the close takes back the raise, whatever depth a script set since";
}

// The sheets open at 100, 120 and 140, and then the middle one closes. A depth taken from the
// count alone would put ChatUI at 100 + 2 * 20 = 140, level with RoleinfoUI and below its inner
// panel at 142.
TEST_F(WindowManager, TheWindowOpenedLastIsInFrontAfterOneBelowItClosed) {
    // Three sheets of one level, cached and preloaded as the loading state does it, each with a white button inside a
    // panel of its own; the last also has a white mark to its right. Then a popup with a dimmed background and a blue
    // button over theirs.
    const std::string mark = R"(, {"name": "mark", "kind": "GUI_BUTTON", "at": [400, 0], "size": [100, 100],
        "UISPRITENAME": "white"})";
    // Doubled braces become single ones in the JSON; `{0}` is the window's name and `{1}` the
    // mark, which RoleinfoUI alone gets.
    const std::string sheet = R"({{"LEVEL": 1, "script": "{0}", "children": [
        {{"name": "inner", "kind": "GUI_PANEL", "PANELDEPTH": 2, "children": [
            {{"name": "press", "kind": "GUI_BUTTON", "size": [200, 200], "UISPRITENAME": "white", "CALL": "Press"}}{1}]}}]}})";
    const std::string popup = R"({{"LEVEL": 1, "background": true, "script": "{0}", "children": [
        {{"name": "press", "kind": "GUI_BUTTON", "size": [200, 200], "UISPRITENAME": "frame", "CALL": "Press"}}]}})";
    for (const std::string name : {"DungeonUI", "PackUI", "RoleinfoUI", "ChatUI"}) {
        windows.AddWindow(
            name, fmt::format(fmt::runtime(name == "ChatUI" ? popup : sheet), name, name == "RoleinfoUI" ? mark : ""),
            fmt::format("{0} = {{}}; function {0}:Press() Trace '{0}' end", name));
        if (name != "ChatUI") gui.StartTask(gui.InitUI(name));
    }
    StepFrames(10);
    ASSERT_EQ(gui.cachedWnds.Entries().Count(), 3);
    for (const char* name : {"DungeonUI", "PackUI", "RoleinfoUI"}) windows.Open(name);
    gui.CloseWindow("PackUI");
    windows.Open("ChatUI");
    EXPECT_GT(PanelDepth("ChatUI"), PanelDepth("RoleinfoUI/inner"));
    EXPECT_LT(windows.Find("ChatUI")->Position().z, windows.Find("RoleinfoUI")->Position().z) << "nearer the camera";

    const Image picture = DrawFrame();
    const auto at = [&](const std::string& path) {
        const Vec3 point = gui.guiCamera->WorldToScreen(windows.Find(path)->Position());
        // Screen y counts up from the bottom and picture rows down from the top, so in a picture
        // 720 high y 0 is row 719.
        return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
    };
    EXPECT_THAT(at("ChatUI/press"), IsColor({0, 0, 1, 1})) << "the popup's button is in front";
    // The mark lies 400 to the right, beside the popup's button, which is 200 wide. So only the
    // dimming covers it, and white comes out at 0.4.
    EXPECT_THAT(at("RoleinfoUI/inner/mark"), IsColor({0.4F, 0.4F, 0.4F, 1})) << "the sheet is dimmed";
    windows.Click("ChatUI/press");
    EXPECT_THAT(TakeTrace(), ElementsAre("ChatUI"));
}

// Each turn reopens the lower window. If an opening only ever added a step, six turns would take
// the front from 20 to 140, past the popup's 100; closed up, two windows need no more than 0 and
// 20.
TEST_F(WindowManager, WindowsThatTakeTurnsInFrontStayBelowTheNextLevel) {
    OpenAll({"A", "B"});
    windows.AddWindow("Popup", R"({"LEVEL": 1})");
    const char* lower = "A";
    const char* upper = "B";
    for (int turn = 0; turn < 6; ++turn) {
        gui.CloseWindow(lower);
        windows.Open(lower);
        EXPECT_GT(PanelDepth(lower), PanelDepth(upper)) << "the window opened last is in front";
        std::swap(lower, upper);
    }
    EXPECT_EQ(PanelDepth(upper), 20) << "two windows, so two steps";
    windows.Open("Popup");
    EXPECT_EQ(PanelDepth("Popup"), 100);
    EXPECT_GT(PanelDepth("Popup"), PanelDepth(upper)) << "a popup lies in front of the level below";
}

// B goes from 120 to the step after C, 100 + 3 * 20 = 160. The gap that it leaves at 120 stays.
TEST_F(WindowManager, RaisingACountedWindowWithNothingClosedMovesNoOther) {
    const std::pair<const char*, std::function<void()>> raises[] = {
        {"a script raises it", [&] { state.Run("GUIManager.Instance:FindWindow('B'):SetWindowDepth(true)"); }},
        {"it is opened while all are hidden", [&] {
             gui.SetAllUIState(false);
             gui.OpenWindow("B");
             gui.SetAllUIState(true);
         }}};
    for (const auto& [how, raise] : raises) {
        SCOPED_TRACE(how);
        OpenAll({"A", "B", "C"}, R"({"LEVEL": 1})");
        raise();
        EXPECT_EQ(std::vector({PanelDepth("A"), PanelDepth("B"), PanelDepth("C")}), std::vector({100, 160, 140}));
        EXPECT_EQ(windows.Find("C")->LocalPosition(), Vec3(0, 0, -140));
        gui.CloseAllUI();
    }
}

// Closing leaves gaps that the next opening fills. Without B, the windows C and D move from 140
// and 160 to 120 and 140, and E takes 160. With two closed, the three that are open end at 100,
// 120 and 140.
TEST_F(WindowManager, TheWindowOpenedAfterMiddleOnesClosedIsInFrontOfItsLevel) {
    const std::vector<std::string> closings[] = {{"B"}, {"B", "C"}, {"A", "C"}};
    for (const auto& closed : closings) {
        SCOPED_TRACE(closed.size());
        OpenAll({"A", "B", "C", "D"}, R"({"LEVEL": 1})");
        for (const std::string& name : closed) gui.CloseWindow(name);
        OpenAll({"E"}, R"({"LEVEL": 1})");
        std::vector<int> depths;
        // The names run in the order of opening, so rising depths also prove that the order was
        // kept.
        for (const std::string name : {"A", "B", "C", "D", "E"}) {
            if (gui.IsWindowOpen(name)) depths.push_back(PanelDepth(name));
        }
        EXPECT_EQ(depths, (closed.size() == 1 ? std::vector({100, 120, 140, 160}) : std::vector({100, 120, 140})))
            << "the others close up in their order, and the newest lies in front of them";
        gui.CloseAllUI();
    }
}

// RoleinfoUI opens last each time, on a step that follows from how many windows count and not from
// the highest depth: with two open it gets 140, even beside one at 195.
TEST_F(WindowManager, InTheCityAScriptSetDepthStaysAndTheNextWindowOpensInFront) {
    // Sheets of the cached list, preloaded as the loading state does it on the way to the city.
    const std::vector<std::string> sheets = {"DungeonUI", "PackUI", "FriendUI", "RoleinfoUI"};
    for (const std::string& name : sheets) {
        windows.AddWindow(name, R"({"LEVEL": 1})");
        gui.StartTask(gui.InitUI(name));
    }
    StepFrames(10);
    const auto open = [&](std::initializer_list<const char*> names) {
        for (const char* name : names) windows.Open(name);
    };
    const auto openDepths = [&] {
        std::map<std::string, int> depths;
        for (const std::string& name : sheets) {
            if (gui.IsWindowOpen(name)) depths[name] = PanelDepth(name);
        }
        return depths;
    };
    // `before` brings about the situation, and `after` holds the depths once RoleinfoUI is open
    // too; a window missing there must be closed.
    struct Road {
        const char* how;
        std::function<void()> before;
        std::map<std::string, int> after;
    };
    const Road roads[] = {
        {"a script set a depth",
         [&] {
             // The steps 100 and 120 were handed out without a gap, so PackUI stays where it is,
             // and the script's 195 is left alone.
             open({"DungeonUI", "PackUI"});
             state.Run("GUIManager.Instance:FindWindow('DungeonUI').formCtrl.depth = 195");
         },
         {{"DungeonUI", 195}, {"PackUI", 120}, {"RoleinfoUI", 140}}},
        {"a script raised a window",
         [&] {
             // The raise takes DungeonUI to 160 and leaves 100 empty; the next opening moves all
             // three down a step, to 100, 120 and 140.
             open({"DungeonUI", "PackUI", "FriendUI"});
             state.Run("GUIManager.Instance:FindWindow('DungeonUI'):SetWindowDepth(true)");
         },
         {{"PackUI", 100}, {"FriendUI", 120}, {"DungeonUI", 140}, {"RoleinfoUI", 160}}},
        {"a window below others closed",
         [&] {
             open({"DungeonUI", "PackUI", "FriendUI"});
             gui.CloseWindow("PackUI");
         },
         {{"DungeonUI", 100}, {"FriendUI", 120}, {"RoleinfoUI", 140}}},
        {"a script set a depth, then a window below closed",
         [&] {
             // PackUI keeps what the script gave it but still counts. FriendUI moves from 140 to
             // 100, and RoleinfoUI takes 100 + 2 * 20 = 140.
             open({"DungeonUI", "PackUI", "FriendUI"});
             state.Run("GUIManager.Instance:FindWindow('PackUI').formCtrl.depth = 195");
             gui.CloseWindow("DungeonUI");
         },
         {{"PackUI", 195}, {"FriendUI", 100}, {"RoleinfoUI", 140}}},
    };
    for (const auto& [how, before, after] : roads) {
        SCOPED_TRACE(how);
        before();
        open({"RoleinfoUI"});
        EXPECT_EQ(openDepths(), after);
        EXPECT_EQ(windows.Find("RoleinfoUI")->LocalPosition(), Vec3(0, 0, -after.at("RoleinfoUI")));
        gui.CloseAllUI();
    }
}

TEST_F(WindowManager, TheMessageBoxStaysInFrontOfAWindowOfItsLevelThatOpensAfterIt) {
    // As on the way to the log-in: the box is preloaded with the cached windows, and then opened once, which counts it.
    gui.StartTask(gui.InitUI("MessageBoxUI"));
    StepFrames(10);
    MessageBoxUI::Load();
    // Read from the box, so that both windows share a level whatever its number is.
    const int level = static_cast<int>(gui.FindWindow("MessageBoxUI")->formCtrl->level);
    windows.AddWindow("Cover", fmt::format(R"({{"LEVEL": {}}})", level));
    gui.MessageBox(MsgBoxStyle::OK, "text");
    windows.Open("Cover");
    EXPECT_EQ(PanelDepth("MessageBoxUI"), 1000);
    EXPECT_LT(PanelDepth("Cover"), 1000);
}

// Kept was first opened without the cache. Asking for it as cached must neither build a second
// window nor file the old one among the cached.
TEST_F(WindowManager, ACachedOpenOfAKeptWindowReopensThatWindow) {
    OpenAll({"Kept"});
    const WindowPtr kept = gui.FindWindow("Kept");
    gui.CloseWindow("Kept", /*unload=*/false);
    EXPECT_EQ(gui.OpenWindow("Kept", false, /*cache=*/true), kept);
    windows.Settle();
    EXPECT_TRUE(gui.IsWindowOpen("Kept"));
    EXPECT_THAT(Shown(), ElementsAre("Kept"));
    EXPECT_THAT(gui.cachedWnds.Entries().Keys(), ElementsAre()) << "one window under its name";
}

// `cache` files the window among the cached although its name is not on the cached list. Reopening
// then shows it at once, but a close that unloads still removes it.
TEST_F(WindowManager, AWindowOpenedAsCachedIsKeptAmongTheCachedUntilItIsUnloaded) {
    windows.AddWindow("Own");
    const WindowPtr own = gui.OpenWindow("Own", false, /*cache=*/true);
    windows.Settle();
    EXPECT_THAT(gui.cachedWnds.Entries().Keys(), ElementsAre("Own"));
    gui.CloseWindow("Own", /*unload=*/false);
    EXPECT_EQ(gui.OpenWindow("Own", false, /*cache=*/true), own);
    EXPECT_TRUE(gui.IsWindowOpen("Own")) << "a cached window is shown as it reopens";

    gui.CloseWindow("Own", /*unload=*/true);
    EXPECT_THAT(gui.cachedWnds.Entries().Keys(), ElementsAre()) << "not being on the cached list, it is unloaded";
    EXPECT_NE(gui.OpenWindow("Own", false, /*cache=*/true), own);
}

// The background lies 1 below its window: C at 140 has it at 139, and once C is gone, B at 120 has
// it at 119. Closing A moves nothing, since a close alone does not shift the others.
TEST_F(WindowManager, OneBackgroundLiesJustBehindTheLastWindowThatWantsIt) {
    OpenAll({"A", "B", "C"}, R"({"LEVEL": 1, "background": true})");
    EXPECT_EQ(PanelDepth("C/GUIBG"), 139);
    gui.CloseWindow("A");
    EXPECT_EQ(PanelDepth("C/GUIBG"), 139);
    gui.CloseWindow("C");
    EXPECT_EQ(PanelDepth("B/GUIBG"), 119);
    gui.CloseWindow("B");
    // Two requests in a row could give the same object if it had been put back twice.
    EXPECT_NE(gui.GetFromPool(GUIType::GUI_BG), gui.GetFromPool(GUIType::GUI_BG)) << "it is in the pool only once";
}

TEST_F(WindowManager, HidesAndClosesWindowsTogether) {
    // PlayerPowerUI and MessageBoxUI stay when all are hidden, but `CloseAllUI` takes them too.
    OpenAll({"A", "PlayerPowerUI", "Kept", "PackUI", "MessageBoxUI"});
    gui.CloseWindow("Kept", /*unload=*/false);
    gui.SetAllUIState(false);
    EXPECT_THAT(Shown(), ElementsAre("MessageBoxUI", "PlayerPowerUI"));
    gui.SetAllUIState(true);
    EXPECT_THAT(Shown(), ElementsAre("A", "MessageBoxUI", "PackUI", "PlayerPowerUI"));

    gui.OpenWindow("Kept");
    EXPECT_FALSE(gui.IsWindowOpen("Kept")) << "only cached windows are shown by reopening";
    gui.CloseAllUI();
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_THAT(gui.saveList.Entries().Keys(), ElementsAre("Kept"));
    EXPECT_THAT(gui.cachedWnds.Entries().Keys(), ElementsAre("PackUI", "MessageBoxUI"));
}

// Freed slots are taken again, the last freed first: TakesB gets B's and TakesA gets A's, so the
// slots hold TakesA, TakesB, C, PackUI. Closing up to TakesB therefore takes only TakesA, though
// it was opened last.
TEST_F(WindowManager, ClosesUpToANameInTheOrderOfTheSlots) {
    OpenAll({"A", "B", "C", "PackUI"});
    gui.CloseWindow("A");
    gui.CloseWindow("B");
    OpenAll({"TakesB", "TakesA"});
    gui.CloseAllUI("TakesB");
    EXPECT_THAT(Shown(), ElementsAre("C", "PackUI", "TakesB"));
}

// The rows build on each other. Given a window, `SetTopWindow` makes it the top one; an unknown
// name answers true and leaves none, so the close after it answers false. In the last row the
// absent top window is nil and drops out of the table.
TEST_F(WindowManager, TheTopWindowIsWhicheverWasNamed) {
    OpenAll({"A"});
    ExpectValues({{"GUIManager.Instance:SetTopWindow(GUIManager.Instance:FindWindow('A'))", "nil"},
                  {"GUIManager.Instance:GetCurrentForm().name", R"("A")"},
                  {"GUIManager.Instance:SetTopWindow('A')", "false"},
                  {"GUIManager.Instance:GetCurrentForm().name", R"("A")"},
                  {"GUIManager.Instance:SetTopWindow('Unknown')", "true"},
                  {"GUIManager.Instance:CloseWindow(true)", "false"},
                  {"GUIManager.Instance:SetTopWindow(GUIManager.Instance:FindWindow('A'))", "nil"},
                  {"GUIManager.Instance:CloseWindow(true)", "true"},
                  {"{IsWindowOpen('A'), GUIManager.Instance.TopWindow}", "{false}"}});
}

TEST_F(WindowManager, ScriptsReachTheLayoutCacheThePoolsAndTheNotes) {
    OpenAll({"A"});
    state.Run("gui = GUIManager.Instance");
    // `BgObj` makes the background when it is asked for, while `bgObj` only tells what is there,
    // so the row with nil must come first.
    ExpectValues({{"gui.bgObj", "nil"}, {"gui.BgObj == gui.bgObj and gui.bgObj ~= nil", "true"}});
    // Copy has no layout of its own; it opens because the script has put A's bytes under its name.
    ExpectValues(
        {{"{string.byte(gui.uiData.VX_A, 1, 4)}", "{84, 134, 52, 86}"},
         {"(function() gui.uiData.VX_Copy = gui.uiData.VX_A; return gui:OpenWindow('Copy') ~= nil end)()", "true"}});
    windows.Settle();
    EXPECT_TRUE(gui.IsWindowOpen("Copy")) << "a load takes its layout from the cache first";

    // An object without a control is refused by the pool. `depthWins[0]` counts A and Copy, the
    // two windows open at level 0.
    ExpectValues(
        {{"gui.pool:Put(gui.pool:Get(GUIType.GUI_BUTTON))", "true"},
         {"gui.pool:Put(SceneObject.New('plain'))", "false"},
         {"(function() local t = SceneObject.New('item'); gui:AddGridObj(gui:GetGridObj(t)) "
          "return gui.gridPool[t].Count end)()",
          "1"},
         {"{gui.guiCamera == gui.GUICamera, gui.guiWidth, gui.depthWins[0].Count, gui.openQueue == gui.OpenQueue}",
          "{true, 1280, 2, true}"},
         {"gui.floatingManager:Add('rises')", "nil"},
         {"gui.floatingManager:Create('holds', true):Reset(2, 0)", "nil"}});
    EXPECT_THAT(windows.RisingLines(), ElementsAre("rises"));
    EXPECT_THAT(windows.Notes(), ElementsAre("holds"));

    // Setting up again keeps what stands: the same pools, and the windows that count for the depths.
    const Ref<GUIPool> pool = gui.Pool();
    state.Run("gui:Initialize(gui.GUICamera)");
    EXPECT_EQ(gui.Pool(), pool);
    OpenAll({"B"});
    // The third window of level 0, at 2 * 20; had the setup dropped the count, B would be at 0.
    EXPECT_EQ(PanelDepth("B"), 40);
}

TEST_F(WindowManager, ScriptsStartTheTasksOfWindows) {
    OpenAll({"A", "B"});
    windows.AddWindow("Own", R"({"LEVEL": 2})");
    // A is unloaded without delay, while B is only closed, after half a second, and so can still
    // be found. `Loading` shows a window that the script has made, whereas `Init` prepares it and
    // leaves it hidden.
    state.Run(R"(
        gui = GUIManager.Instance
        gui:StartCloseWindow(gui:FindWindow('A'), true, 0)
        gui:StartCloseWindow(gui:FindWindow('B'), false, 0.5)
        own, preloaded = GUIWindow.New(), GUIWindow.New()
        own:Loading('Own', gui.object)
        preloaded:Init('Own', gui.object))");
    EXPECT_FALSE(gui.FindWindow("A")) << "unloaded at once";
    EXPECT_TRUE(gui.IsWindowOpen("B")) << "for half a second";
    StepFrames(Time::framesPerSecond);
    EXPECT_FALSE(gui.IsWindowOpen("B"));
    EXPECT_TRUE(gui.FindWindow("B"));
    // Level 2 gives the depth 200, and so a z of -200.
    ExpectValues({{"{own.GetOpenState, own:IsShow(), -own.formObj.localPosition.z}", "{true, true, 200}"},
                  {"{preloaded.GetOpenState, preloaded:IsHide()}", "{false, true}"}});
    ExpectScriptErrors({{"gui:StartCloseWindow(nil, true, 0)", "there is no window to close"},
                        {"gui:StartCloseWindow(GUIWindow.New(), true, 0)", "there is no window to close"},
                        {"gui:StartCloseWindow('A', true, 0)", "GUIManager.StartCloseWindow: expected"},
                        {"own:Loading('Own', gui.object)", "only a new window can load"},
                        {"GUIWindow.New():Init('Own', nil)", "the window's root object is absent"}});
}

TEST_F(WindowManager, TheChangeGameModeRefusesTwoWindows) {
    SetChangeGame(true);
    EXPECT_FALSE(gui.OpenWindow("GetMethodUI") || gui.OpenWindow("PackUI_IteminformationUI"));
    EXPECT_EQ(Records(), "");
}

// The virtual screen covers at least 1280 by 720. At 2400 by 1080 the height decides: 1080 / 1.5 =
// 720 and 2400 / 1.5 = 1600. At 1024 by 768 the width does, with 1280 / 1024 = 1.25 units a pixel,
// so 768 becomes 960.
TEST_F(WindowManager, TheVirtualScreenFollowsTheRealOne) {
    Screen::SetSize(2400, 1080);
    EXPECT_EQ(Vec2(gui.GUIWidth(), gui.GUIHeight()), Vec2(1600, 720));
    Screen::SetSize(1024, 768);
    EXPECT_EQ(Vec3(gui.GUIWidth(), gui.GUIHeight(), gui.GUIScale()), Vec3(1280, 960, 1.25F));
    StepFrames();
    // The anchor follows once frames have run, to half of 960 above the middle.
    EXPECT_NEAR(windows.Find("TopAnchor")->Position().y, 480, 0.01F);
}

// `Records` shows the stack, with * after a main record and + after a sub-record. Tip asks for
// none, and PlayerPowerUI gets none although its layout asks for one. Closing Main leaves its
// record, by which the way back finds it.
TEST_F(WindowManager, TheRecordStackLeadsBack) {
    const std::string back = R"("children": [{"name": "back", "kind": "GUI_BUTTON", "CALL": "Back"}])";
    for (const std::string name : {"Main", "Next", "Sub", "Tip"}) {
        const std::string type = name == "Sub" ? "SUB" : name == "Tip" ? "NONE" : "MAIN";
        // `back` goes in as an argument, so its own braces need no doubling.
        AddTraced(name, fmt::format(R"("record": "RECORD_{}", {})", type, back),
                  fmt::format("function {0}:Back() CloseWindow '{0}'; OpenRecord '{0}' end", name));
        windows.Open(name);
    }
    OpenAll({"PlayerPowerUI"}, R"({"record": "RECORD_MAIN"})");
    EXPECT_EQ(Records(), "Main*Next*Sub+");
    gui.CloseWindow("Tip");
    gui.CloseWindow("Main");

    windows.Click("Sub/back");
    EXPECT_EQ(Records(), "Main*Next*");
    EXPECT_THAT(Shown(), ElementsAre("Next", "PlayerPowerUI"));
    // Main was closed, so it has to open again and needs time to settle.
    windows.Click("Next/back");
    windows.Settle();
    EXPECT_EQ(Records(), "Main*");
    EXPECT_THAT(Shown(), ElementsAre("Main", "PlayerPowerUI"));

    windows.Open("Sub");
    gui.DeleteRecord("Main");
    EXPECT_EQ(Records(), "Main*Sub+") << "only the top record can be deleted";
    gui.OpenRecord("");
    EXPECT_EQ(Records(), "Main*") << "another window's sub-record is passed over";
}

TEST_F(WindowManager, AnEmptyStackLeadsHome) {
    GameManager& game = GameManager::Instance();
    windows.AddWindow("MainBtnUI");
    OpenAll({"A"});
    gui.OpenRecord("A");
    EXPECT_EQ(game.Status(), GameStatus::PRELOAD) << "not without a connection";

    // With no record left this sends the game home even without a connection, where `OpenRecord`
    // has just left the state alone.
    gui.DeleteRecord("A");
    EXPECT_EQ(std::pair(game.Status(), game.NextStatus()), std::pair(GameStatus::CHANGE, GameStatus::HOME));
    EXPECT_THAT(Shown(), ElementsAre());

    // At home and connected, an empty stack opens the home window, which is still loading when it
    // is checked.
    game.ChangeState(GameStatus::HOME);
    TcpConnect::Instance().CurNetState = NetState::WORKING;
    gui.OpenRecord("A");
    EXPECT_TRUE(gui.IsWindowOpening("MainBtnUI"));
}

}  // namespace
}  // namespace lantern
