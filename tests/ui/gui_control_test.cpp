/*
 * Tests the controls that windows are built from: where a click goes, what the pool resets, how
 * bound values reach a script, and what a layout keeps when it is saved. The window tests add a
 * layout, open it through `windows` and check the controls, the script's trace or the picture; the
 * last two work on the pools directly. `TakeTrace` hands over the trace and empties it, so a call
 * without a check only discards what came before.
 */
#include "platform/device/files.h"
#include "platform/engine/archive/resources.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/layout/grid.h"
#include "support/engine/pixels.h"
#include "ui/controls/containers.h"
#include "ui/controls/gui_plan.h"
#include "ui/gui_pool.h"
#include "ui/window_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A component without a script, whose `Ring` a button can name in "CALL" because the struct is
// described and registered below.
struct Bell : Component {
    std::string rungBy;
    void Ring(Ref<SceneObject> clicked) { rungBy = clicked->name; }
};
BOOST_DESCRIBE_STRUCT(Bell, (Component), (Ring))
REGISTER_COMPONENT(Bell);

using Controls = WindowTest;

// Two of the five buttons reach something: "pick" calls a method of the row's script, and "rope" a
// component of the tower, which has no script. One without a target, one whose target is missing
// and one bound to itself do nothing.
TEST_F(Controls, AClickGoesToItsTargetsScriptOrElseToItsComponents) {
    windows.AddScript("Row", "Row = {}; function Row:Pick(object) Trace(self.id .. ' ' .. object.name) end");
    AddTraced("W", R"("children": [
        {"name": "row", "script": {"class": "Row", "binds": {"id": 7}}, "children": [
            {"name": "pick", "kind": "GUI_BUTTON", "BIND": "row", "CALL": "Pick"}]},
        {"name": "tower"},
        {"name": "rope", "kind": "GUI_BUTTON", "at": [0, 100], "BIND": "tower", "CALL": "Ring"},
        {"name": "undefined", "kind": "GUI_BUTTON", "at": [0, 200], "CALL": "Ring"},
        {"name": "lost", "kind": "GUI_BUTTON", "at": [0, -100], "BIND": "nowhere"},
        {"name": "echo", "kind": "GUI_BUTTON", "at": [0, -200], "BIND": "echo"}])");
    windows.Open("W");
    // Added after the window has opened, so the target's components have to be looked up when the
    // click comes.
    const auto towerBell = windows.Find("W/tower")->Add<Bell>();
    const auto formBell = windows.Find("W")->Add<Bell>();
    TakeTrace();

    for (const char* button : {"row/pick", "rope", "undefined", "lost", "echo"})
        windows.Click(std::string("W/") + button);
    EXPECT_THAT(TakeTrace(), ElementsAre("7 pick"));
    EXPECT_EQ(towerBell->rungBy, "rope");
    EXPECT_EQ(formBell->rungBy, "");

    // The copy hangs under the window and not under the row, yet still calls the row's script with
    // its id of 7.
    const auto copy = windows.Find("W/row/pick")->Copy(windows.Find("W"))->Require<GUIControl>();
    copy->ReloadClick();
    copy->OnClick();
    EXPECT_THAT(TakeTrace(), ElementsAre("7 pick"));
}

TEST_F(Controls, ComeBackFromThePoolWithoutTheirPast) {
    AddTraced("Old", R"("children": [{"name": "zoom", "kind": "GUI_ClearChild", "VECTOR3_3": [2, 2], "children": [
        {"name": "b", "kind": "GUI_BUTTON", "CALL": "OnOpen", "script": "Old"}]}])");
    windows.Open("Old");
    const auto button = windows.Find("Old/zoom/b");
    // An object that no layout made: it has to go with the window, while the button lives on in
    // the pool.
    const auto added = SceneObject::Create("added", windows.Find("Old/zoom"));
    gui.CloseWindow("Old");

    const auto control = button->Require<GUIControl>();
    EXPECT_FALSE(control->messageTarget || control->script || button->Get<LuaPlusBehaviour>());
    EXPECT_EQ(control->messageHandler, "OnClick");
    EXPECT_EQ(button->LocalScale(), Vec3(1));
    TakeTrace();
    // The script's "OnOpen" would leave a trace here if the old call had survived.
    control->OnClick();
    EXPECT_THAT(TakeTrace(), IsEmpty());
    StepFrames();
    EXPECT_TRUE(button && !added);
}

TEST_F(Controls, ANodeOfAnUnknownKindIsSkippedWithItsChildren) {
    // No kind has the number 999; the sibling after the node must still be made.
    const CtrlInfo unknown{.name = "odd", .type = GUIType{999}, .childs = {{.name = "inner"}}};
    windows.AddFile("GUI/data/VX_W.bytes", WriteLayout({.root = {.name = "W", .childs = {unknown, {.name = "next"}}}}));
    const auto form = windows.Open("W")->formCtrl;
    EXPECT_TRUE(form->FindControl("next"));
    EXPECT_FALSE(form->FindControl("odd") || form->FindControl("inner"));
}

// The box is hidden, yet paths into it resolve, and "/" is the window itself. The three binds that
// fail are nil, so the table of them is empty. Only the missing label is logged, not the missing
// object or the component of the wrong type.
TEST_F(Controls, BindValuesReachTheScript) {
    windows.AddWindow("W", R"({
        "script": {"class": "W", "binds": {
            "on": true, "count": 3, "share": 0.5, "word": "a", "tint": {"COLOR": ""}, "form": {"GAMEOBJECT": "/"},
            "gone": {"GAMEOBJECT": "nowhere"}, "bar": {"GUIPLAN": "box/bar"}, "text": {"UILABEL": "box/bar/label"},
            "wrong": {"GUIANCHOR": "box"}, "lost": {"UILABEL": "no/label"}}},
        "children": [{"name": "box", "SHOW": false, "children": [{"name": "bar", "kind": "GUI_PLAN"}]}]})",
                      "W = {}");
    const LogCapture log;
    windows.Open("W");
    EXPECT_THAT(log.errors, ElementsAre("luaval not find:no/label"));
    state.Run("w = GetLuaObject(GetUIManagerChild 'W')");
    ExpectValues({{"{w.on, w.count, w.share, w.word, w.tint.a, w.form.name}", R"({true, 3, 0.5, "a", 0, "W"})"},
                  {"{w.gone, w.wrong, w.lost}", "{}"},
                  {"w.bar.planLabel == w.text", "true"}});
}

TEST_F(Controls, AWindowSavesTheLayoutThatItLoaded) {
    windows.AddWindow("W", R"({"LEVEL": 2, "record": "RECORD_SUB",
        "script": {"class": "W", "binds": {"n": 3, "bar": {"GUIPLAN": "pane/bar"}}},
        "children": [
            {"name": "pane", "kind": "GUI_PANEL", "at": [10, 20], "CLIPTYPE": 3, "size": [50, 60], "INDEX1": 4, "children": [
                {"name": "bar", "kind": "GUI_PLAN", "at": [1, 2], "UISPRITENAME": "frame", "CALL": "F", "SHOW": false}]},
            {"name": "loose", "kind": "GUI_ClearChild", "at": [5, 5], "VECTOR3_3": [2, 3]},
            {"name": "edge", "kind": "GUI_ANCHOR", "INDEX3": 3, "SHOW": false}]})",
                      "W = {}");
    const auto form = windows.Open("W")->formCtrl;
    // Opening raised the window to its level and moved it by the same amount. Both are undone, so
    // that the saved layout equals the loaded one.
    form->ClearPanelDepth();
    form->Object().SetLocalPosition({});
    form->SaveToFile(windows.data / "saved");

    WindowLayout loaded = ReadLayout(gui.uiData.At("VX_W"));
    loaded.preloads = {};  // a progress bar adds none
    EXPECT_EQ(WriteLayout(ReadLayout(ReadFile(windows.data / "saved"))), WriteLayout(loaded));
}

TEST_F(Controls, APinnedProgressBarShowsItsShare) {
    windows.AddWindow(
        "W", R"({"background": true, "children": [{"name": "edge", "kind": "GUI_ANCHOR", "INDEX3": 3, "children": [
        {"name": "bar", "kind": "GUI_PLAN", "at": [0, -50], "size": [400, 40], "UISPRITENAME": "frame",
         "UISPRITENAME1": "white", "UILABELBASEINDEX": 2}]}]})");
    windows.Open("W");
    const auto bar = windows.Find("W/edge/bar")->Require<GUIPlan>();
    // Widths on a bar of 400: none before a share is set, 0.25 * 400 = 100, and a share of 3 is
    // held at 400.
    const std::pair<std::optional<float>, int> cases[] = {{{}, 0}, {0.25F, 100}, {3, 400}};
    for (const auto& [plan, width] : cases) {
        if (plan) bar->ChangePlan(*plan);
        const Image picture = DrawFrame();
        EXPECT_EQ(CountPixels(picture, IsColor(Color::white)), width * 40);
        // Near the bar's left end, where the fill has to begin.
        if (plan) EXPECT_THAT(picture.At(450, 50), IsColor(Color::white));
    }
}

TEST_F(Controls, ListItemsAreResetAndUsedAgain) {
    windows.AddScript("Item",
                      "Item = {}; function Item:InitInfo(same) Trace(self.label.text .. tostring(self == same)) end");
    windows.CacheTemplate(PrefabsFactory::UIPREFAB, "Item", R"({
        "components": [{"class": "LuaPlusBehaviour", "luaFile": "Item", "luaClass": "Item",
                        "bindValues": [{"name": "label", "type": "UILABEL", "objVal": "text"}]}],
        "children": [{"name": "text", "components": [{"class": "Label"}]}]})");
    const auto model = PrefabsFactory::Instance().GetGUIPrefab("Item");
    const auto grid = SceneObject::Create("grid")->Add<Grid>();
    const auto item = grid->AddChildFromTemplatePool(model, "first");
    // Tells the item's own label from the template's in the trace.
    item->Require("text")->Require<Label>()->text = "own ";
    StepFrames();

    grid->ClearActivedChild(/*intoPool=*/true);
    gui.AddGridObj(*item);
    EXPECT_THAT(TakeTrace(), ElementsAre("own true"));
    EXPECT_FALSE(item->IsActive());
    // The item is in the pool once, so the second request gets another object.
    EXPECT_EQ(gui.GetGridObj(*model), item);
    EXPECT_NE(gui.GetGridObj(*model), item);
}

TEST(ControlPool, LogsAMissingTemplateAndLearnsNewKinds) {
    // The only template there is, so the other kinds start without one.
    Resources::Mount(MakeArchive({{"GUIPrefab/GUIControl.json", R"({"components": [{"class": "GUIControl"}]})"}}));
    const LogCapture log;
    const auto pool = SceneObject::Create("pool")->Add<GUIPool>();
    EXPECT_THAT(log.errors, testing::Contains("name:GUIImage  num:5  当前addPrefab为空"));
    EXPECT_FALSE(pool->Get(GUIType::GUI_IMAGE));
    EXPECT_FALSE(pool->Put(*SceneObject::Create("no control")));

    const auto control = pool->Get(GUIType::GUI_CONTROL);
    // Putting an object under a kind without a template teaches the pool that kind: the first
    // request then gives another object, and the second the one that was put in.
    pool->Put(GUIType::GUI_IMAGE, *control);
    EXPECT_NE(pool->Get(GUIType::GUI_IMAGE), control);
    EXPECT_EQ(pool->Get(GUIType::GUI_IMAGE), control);
}

}  // namespace
}  // namespace lantern
