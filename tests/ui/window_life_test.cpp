/*
 * Follows windows from their first open to their close, with real layouts and Lua scripts loaded
 * over stepped frames. Most scripts come from AddTraced, whose hooks write their names to one
 * trace in the fixture; TakeTrace empties it, so a check sees just what ran since the last one. W
 * stands for a window that is destroyed on close, PackUI for one that the manager keeps hidden.
 * Besides the order of the hooks, the tests look at what a window could leave behind: records,
 * depth and background lists, and scene objects.
 */
#include "assets/load_manager.h"
#include "assets/texture_factory.h"
#include "config/rows/text.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/text/label.h"
#include "support/config/tables.h"
#include "ui/grid_pool.h"
#include "ui/script/lua_plus_manager.h"
#include "ui/window_test.h"

namespace lantern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using WindowLife = WindowTest;

TEST_F(WindowLife, HooksRunInOrderOnFirstOpenCloseAndReopen) {
    AddTraced("PackUI");
    const WindowPtr window = gui.OpenWindow("PackUI");
    state.Run(R"(GUIManager.Instance:FindWindow("PackUI"):SetluaCallback(function(w) Trace("script " .. w.name) end))");
    // Both callbacks wait for the load and run between OnOpenOver and OnCallBackOver, this one
    // before the script's although it is set later.
    window->SetCallback([&](const WindowPtr&) { state.Run("Trace 'code'"); });
    EXPECT_EQ(gui.OpenWindow("PackUI"), window);
    // From the call of OpenWindow until the load ends a window counts as opening, not as open.
    EXPECT_TRUE(gui.IsWindowOpening("PackUI") && !gui.IsWindowOpen("PackUI"));
    windows.Settle();
    EXPECT_THAT(TakeTrace(), ElementsAre("OnLoad", "OnLoadUIEffect", "OnOpen", "OnOpenOver", "code", "script PackUI",
                                         "OnCallBackOver"));

    gui.CloseWindow("PackUI", /*unload=*/true);
    EXPECT_THAT(TakeTrace(), ElementsAre("OnClose"));
    EXPECT_TRUE(window->IsHide()) << "a window of the cached list is only hidden";
    // The reopened window has nothing to load, so its hooks run inside OpenWindow with no frame
    // stepped, and OnCallBackOver does not run again.
    EXPECT_EQ(gui.OpenWindow("PackUI"), window);
    EXPECT_THAT(TakeTrace(), ElementsAre("OnOpen", "OnOpenOver"));
    EXPECT_TRUE(gui.IsWindowOpen("PackUI"));
}

TEST_F(WindowLife, AWindowWhoseClassLendsItNothingSaysSo) {
    // Instances whose metatable is the class itself, as a class must then carry its own __index.
    LuaPlusManager::Instance().plusNew =
        state.Eval<lua::Function>("function(class) return setmetatable({}, class) end");
    // An instance made by the plusNew above looks for its functions in the __index of its class.
    // Lending points that at the class itself, so Lent's OnOpen is found.
    windows.AddScript("Lending", "function Lending(methods) methods.__index = methods; return methods end");
    const std::pair<const char*, const char*> classes[] = {
        {"Bare", "Bare = {}; function Bare:OnOpen() Trace 'Bare' end; function Bare:Refresh() end"},
        {"Lent", "require 'Lending'; Lent = Lending {}; function Lent:OnOpen() Trace 'Lent' end"},
        {"Empty", "Empty = {}"}};
    const LogCapture log;
    for (const auto& [name, script] : classes) {
        windows.AddWindow(name, fmt::format(R"({{"script": "{}"}})", name), script);
        windows.Open(name);
    }
    // Bare has OnOpen but no __index, so its hook stays silent and one error lists the functions
    // out of reach. Empty has none to lose and is not reported.
    EXPECT_THAT(TakeTrace(), ElementsAre("Lent"));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("window Bare reaches none of the functions of its class Bare"),
                                              HasSubstr("(OnOpen, Refresh)"))));
}

TEST_F(WindowLife, ASecondLoadReadsNoFileButStillTakesAFrame) {
    AddTraced("W");
    const WindowPtr first = windows.Open("W");
    gui.CloseWindow("W");
    // Spoils the layout after the first load, so that a second read of the file would fail the
    // load.
    windows.AddFile("GUI/data/VX_W.bytes", "spoilt");
    TakeTrace();

    // W was destroyed by its close, so this open makes a new window; its hooks still wait for a
    // frame, even with the layout at hand.
    EXPECT_NE(gui.OpenWindow("W"), first);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_TRUE(gui.CloseWindow("W")) << "the close waits for the load";
    StepFrames(3);
    // The close asked for during the load does not cut it short: the opening hooks all run first,
    // then OnClose.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("OnLoad", "OnLoadUIEffect", "OnOpen", "OnOpenOver", "OnCallBackOver", "OnClose"));
    EXPECT_FALSE(gui.FindWindow("W") || gui.GetUIManagerChild("W"));
}

TEST_F(WindowLife, WhileAWindowLoadsTheLatestOfItsOpensAndClosesWins) {
    AddTraced("W", R"("record": "RECORD_MAIN")");
    // This first round only makes the layout known, which the loop below relies on.
    windows.Open("W");
    gui.CloseWindow("W");
    for (const bool closedLast : {false, true}) {
        SCOPED_TRACE(closedLast);
        const WindowPtr window = gui.OpenWindow("W");  // its layout is known now, so it has its form at once
        TakeTrace();
        ASSERT_TRUE(gui.CloseWindow("W")) << "the close waits for the load";
        EXPECT_EQ(gui.OpenWindow("W"), window);
        // The '?' stands for record type 0, which the entry has while its window loads; a main
        // record would show as '*'.
        EXPECT_EQ(Records(), "W?") << "no second record";
        if (closedLast) gui.CloseWindow("W");
        StepFrames(3);
        // Open, close and open again still make one load with one set of hooks. Only a close that
        // comes last adds OnClose.
        std::vector<std::string> hooks{"OnLoad", "OnLoadUIEffect", "OnOpen", "OnOpenOver", "OnCallBackOver"};
        if (closedLast) hooks.emplace_back("OnClose");
        EXPECT_EQ(TakeTrace(), hooks);
        EXPECT_EQ(gui.IsWindowOpen("W"), !closedLast);
        gui.CloseWindow("W");
    }
}

TEST_F(WindowLife, ALateCloseSparesTheNextWindowOfThatName) {
    windows.AddWindow("W");
    windows.Open("W");
    gui.CloseWindow("W", true, 0.5F);
    EXPECT_TRUE(gui.IsWindowOpen("W"));
    gui.CloseWindow("W");
    windows.Open("W");
    // One second passes the half second of the delayed close, which was meant for the first W and
    // must not hit the second.
    StepSeconds(1);
    EXPECT_TRUE(gui.IsWindowOpen("W"));
}

// A hook that closes its own window re-enters the manager in the middle of an open or a close.
// Each hook is tried on W, which is destroyed, and on PackUI, which is kept and reopened in the
// second round.
TEST_F(WindowLife, AnyHookMayCloseItsOwnWindow) {
    for (const std::string name : {"W", "PackUI"}) {
        AddTraced(name, R"("record": "RECORD_NONE", "background": true)");
        for (const char* hook : {"OnOpen", "OnOpenOver", "OnLoad", "OnCallBackOver", "OnClose"}) {
            SCOPED_TRACE(name + "." + hook);
            // For W and OnOpen this runs "kept = W.OnOpen; W.OnOpen = function() CloseWindow 'W'
            // end". The original waits in the global kept until the end of the rounds, so that
            // just one hook is changed at a time.
            state.Run(
                fmt::format("require '{0}'; kept = {0}.{1}; {0}.{1} = function() CloseWindow '{0}' end", name, hook));
            for (int round = 0; round < 2; ++round) {
                windows.Open(name);
                StepFrames();
                // Needed where the hook has not closed the window: OnClose runs only in a close,
                // and OnLoad does not run again when PackUI is reopened.
                gui.CloseWindow(name);
                EXPECT_FALSE(gui.IsWindowOpen(name));
                EXPECT_THAT(gui.depthWins.At(GUILevel::DEFAULT), IsEmpty());
                EXPECT_EQ(Records(), "");
            }
            state.Run(fmt::format("{}.{} = kept", name, hook));
        }
    }
}

// Each case breaks the load at another step, from a layout file that is absent to an error raised
// in OnOpen. Whatever the step, the log must name the window and the cause, and nothing of the
// window may stay.
TEST_F(WindowLife, AFailedLoadIsLoggedAndUndone) {
    const std::string fields = R"("record": "RECORD_MAIN", "background": true,
                                  "children": [{"name": "bar", "kind": "GUI_PLAN"}])";
    windows.AddFile("GUI/data/VX_Magic.bytes", "not a layout");
    windows.AddWindow("Template", R"({"template": "Missing"})");
    windows.AddWindow("Level", R"({"LEVEL": 6})");
    windows.AddWindow("Class", R"({"script": "Class"})", "-- no class");
    // Hook gets furthest before it fails. Its main record, background entry and child control give
    // the checks after the loop something that must have been undone.
    AddTraced("Hook", fields, "function Hook:OnOpen() error 'no luck' end");
    const std::pair<std::string, const char*> cases[] = {{"Absent", "layout file is absent"},
                                                         {"Magic", "magic number"},
                                                         {"Template", "Missing"},
                                                         {"Level", "no level 6"},
                                                         {"Class", "Lua table Class not exists"},
                                                         {"Hook", "stack traceback"}};
    // Taken before the first case, with inactive objects included, so that even a hidden form left
    // behind shows in the comparison.
    const auto objects = gui.Object().Tree(Search::WithInactive);

    for (const auto& [name, cause] : cases) {
        const LogCapture log;
        const WindowPtr window = gui.OpenWindow(name);
        // A callback waits for a load that succeeds, so running it here is a failure.
        window->SetCallback([](const WindowPtr&) { ADD_FAILURE(); });
        StepFrames();
        gui.CloseWindow(name);
        StepFrames(5);
        EXPECT_THAT(log.errors, Contains(AllOf(HasSubstr("window " + name), HasSubstr(cause))));
        EXPECT_FALSE(gui.FindWindow(name) || window->IsLoading()) << name;
    }
    EXPECT_EQ(Records(), "");
    EXPECT_THAT(gui.bgUIList, IsEmpty());
    EXPECT_EQ(gui.Object().Tree(Search::WithInactive), objects);
    EXPECT_FALSE(TextureFactory::Instance().GetUIAtlas("CommonAtlas"));

    // With a proper layout under the same name the window opens, so a failed load is not
    // remembered against it.
    windows.AddWindow("Magic");
    windows.Open("Magic");
    EXPECT_TRUE(gui.IsWindowOpen("Magic"));
}

TEST_F(WindowLife, UnloadingAWindowThatStillLoadsLeavesNothing) {
    AddTraced("W", R"("background": true, "children": [{"name": "bar", "kind": "GUI_PLAN"}])");
    const auto objects = gui.Object().Tree(Search::WithInactive);
    // Unloads at once, after one frame and after two, to stop the load at different points. The
    // six frames that follow give any step still pending time to show itself.
    for (const int framesBefore : {0, 1, 2}) {
        const WindowPtr window = gui.OpenWindow("W");
        StepFrames(framesBefore);
        window->Unload();
        StepFrames(6);
        EXPECT_FALSE(gui.FindWindow("W") || window->IsLoading());
        EXPECT_THAT(gui.bgUIList, IsEmpty());
        EXPECT_EQ(gui.Object().Tree(Search::WithInactive), objects);
    }
}

TEST_F(WindowLife, AFormThatIsDestroyedWhileItLoadsFailsTheLoad) {
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "Row", "{}");
    // OnLoad destroys the form and then asks for the template Row, so the load still has work to
    // do when its form is already gone.
    AddTraced("W", "", R"lua(function W:OnLoad() GetUIManagerChild "W":Destroy() return {"Row"} end)lua");
    const LogCapture log;
    gui.OpenWindow("W");
    StepFrames(10);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("its form has been destroyed")));
    EXPECT_FALSE(gui.FindWindow("W"));
}

TEST_F(WindowLife, ALaterScriptErrorNamesTheWindowAndTheClientGoesOn) {
    AddTraced("W", R"("children": [{"name": "b", "kind": "GUI_BUTTON", "CALL": "OnButton"}])", R"lua(
        local function fail() error "no luck" end
        W.OnOpenOver, W.OnButton, W.OnClose = fail, fail, fail
        function W:update() if not self.failed then self.failed = true; fail() end end)lua");
    const LogCapture log;
    windows.Open("W");
    windows.Click("W/b");
    // OnOpenOver has raised its error by now, yet the hook after it still runs.
    EXPECT_THAT(TakeTrace(), Contains("OnCallBackOver"));
    gui.CloseWindow("W");
    EXPECT_FALSE(gui.FindWindow("W"));
    // One error each from OnOpenOver, OnButton, update and OnClose. The count matters because Each
    // also accepts an empty list.
    EXPECT_EQ(log.errors.size(), 4);
    EXPECT_THAT(log.errors,
                testing::Each(AllOf(HasSubstr("GUIManager/W"), HasSubstr("no luck"), HasSubstr("traceback"))));
}

TEST_F(WindowLife, ATemplateFormIsBoundAndClosesWithoutWaitingForItsClip) {
    // The label named FontLab_7 takes its text from the row with id 7.
    PutRows<ConfigUIText>({{.id = 7, .text = "seven"}});
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "Frame", R"({"layer": 8,
        "components": [{"class": "GUIForm", "useOpenAnimation": true, "useCloseAnimation": true, "formAnim": "/"},
                       {"class": "Panel"},
                       {"class": "AnimationPlayer", "clips": {"ui_open": "clip.json", "ui_close": "clip.json"}}],
        "children": [
            {"name": "art", "active": false,
             "components": [{"class": "SpriteWidget", "loadAtlasName": "CommonAtlas", "loadSpriteName": "frame"}]},
            {"name": "FontLab_7", "components": [{"class": "Label", "BaseLab": 2}]}]})",
                        {{"clip.json", R"({"length": 2})"}});
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "Row", "{}");
    windows.AddTemplate(PrefabsFactory::UIEFFECTPREFAB, "Spark", "{}");
    AddTraced("W", R"("template": "Frame")", R"lua(
        function W:OnLoad() return {"Row", ""} end
        function W:OnLoadUIEffect() return {"Spark"} end
        function W:OnOpen() Trace(GetGUIPrefab "Row".name .. GetUIEffectPrefab "Spark".name) end)lua");

    windows.Open("W");
    // OnOpen joins the names of both prefabs, which shows that what OnLoad and OnLoadUIEffect ask
    // for is loaded before OnOpen runs.
    EXPECT_THAT(TakeTrace(), Contains("RowSpark"));
    EXPECT_TRUE(windows.Find("W")->Require<AnimationPlayer>()->IsPlaying("ui_open"));
    EXPECT_EQ(Required(windows.Find("W/art")->Require<SpriteWidget>()->Sprite(), "the sprite").name, "frame");
    const auto label = windows.Find("W/FontLab_7")->Require<Label>();
    EXPECT_EQ(std::tie(label->text, label->fontSize), std::tuple("seven", 30));

    // The closing clip has length 2, but no frame is stepped before the check, so OnClose cannot
    // have waited for it.
    gui.CloseWindow("W");
    EXPECT_THAT(TakeTrace(), ElementsAre("OnClose"));
}

TEST_F(WindowLife, TheBatchLoaderPreloadsWindowsAndListItems) {
    AddTraced("PackUI");
    windows.AddTemplate(PrefabsFactory::UIPREFAB, "BoonBtnPrefab", "{}");
    LoadManagerEx batch;
    batch.Add(LoadType::InitUI, "PackUI");
    // A window that cannot load must not keep the batch from completing.
    batch.Add(LoadType::InitUI, "Absent");
    batch.Add(LoadType::InitPre, "BoonBtnPrefab");
    const LogCapture log;
    batch.Loading();
    StepFrames(6);

    EXPECT_TRUE(batch.IsComplete());
    EXPECT_THAT(gui.cachedWnds.Entries().Keys(), ElementsAre("PackUI"));
    EXPECT_FALSE(gui.IsWindowOpen("PackUI"));
    // A preload stops after the two load hooks; the later open runs the other two at once, with no
    // frame between.
    EXPECT_THAT(TakeTrace(), ElementsAre("OnLoad", "OnLoadUIEffect"));
    // One entry for a list item fills the idle pool with 20 copies of it.
    EXPECT_EQ(gui.IdleItems().Holder()->ChildCount(), 20);
    gui.OpenWindow("PackUI");
    EXPECT_THAT(TakeTrace(), ElementsAre("OnOpen", "OnOpenOver"));
}

TEST_F(WindowLife, APreloadLeavesOneWindowUnderItsName) {
    // PackUI is open before its preload starts; RoleinfoUI is opened while its preload loads.
    for (const std::string name : {"PackUI", "RoleinfoUI"}) {
        SCOPED_TRACE(name);
        windows.AddWindow(name);
        if (name == "PackUI") windows.Open(name);
        gui.StartTask(gui.InitUI(name));
        if (name == "RoleinfoUI") gui.OpenWindow(name);
        StepFrames(6);
        EXPECT_TRUE(gui.IsWindowOpen(name));
        const auto forms = gui.Object().GetAllInChildren<GUIForm>(Search::WithInactive);
        // Counts the forms themselves, hidden ones included, since IsWindowOpen would also be true
        // with a second form under the same name.
        EXPECT_EQ(std::ranges::count_if(forms, [&](const auto& form) { return form->GetName() == name; }), 1)
            << "one form, and one window";
    }
}

}  // namespace
}  // namespace lantern
