/*
 * Clicks, holds and disables button-like controls in a live window, then checks what their
 * handlers traced, what scripts read back and what state the components are in. The handlers are
 * script functions of window W that write to one trace; TakeTrace also empties it, so an empty
 * result covers the steps since the previous take. Several tests keep a Ref to a control, unload W
 * and look again: unloading has to undo what the window did to the control, because the pool can
 * hand the same object to the next window.
 */
#include "bindings/controls/control_test.h"
#include "ui/controls/click_relays.h"
#include "ui/controls/gui_spin.h"
#include "ui/controls/icon_buttons.h"
#include "ui/controls/radio_buttons.h"
#include "ui/controls/touch_relays.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Buttons = ControlTest;

TEST_F(Buttons, AButtonShowsItsTextAndTakesClicksWhileEnabled) {
    Show(R"({"name": "ok", "kind": "GUI_BUTTON", "INDEX": 1, "UILABELBASEINDEX": 2, "UILABELSIZE": 9, "CALL": "OnBtn"},
            {"name": "odd", "kind": "GUI_BUTTON", "at": [0, 99], "INDEX": 5, "UILABELSIZE": 9, "APPLYGRA": true})");
    // INDEX 1 is a text row stored by the fixture, while 5 has no row and shows "NULL".
    // UILABELBASEINDEX 2 gives "ok" the size 30 in place of its UILABELSIZE of 9; "odd" has no
    // base index, so its 9 stands.
    ExpectValues({{"The('ok', 'GUIButton').label.text", R"("确定")"},
                  {"The('ok', 'GUIButton').label.fontSize", "30"},
                  {"The('odd', 'GUIButton').label.text", R"("NULL")"},
                  {"The('odd', 'GUIButton').label.fontSize", "9"}});
    Click("ok");
    Run("The('ok', 'GUIButton').ClickEnabled = false");
    Click("ok");
    EXPECT_THAT(TakeTrace(), ElementsAre("OnBtn ok"));

    const auto button = The<GUIButton>("ok");
    EXPECT_EQ(button->sprite->color, button->unEnableColor);
    // The button is still disabled at this point, so the enabled collider checked next is the work
    // of the unload.
    Unload();
    EXPECT_TRUE(button->boxCollider->IsEnabled());
}

TEST_F(Buttons, AButtonDoesNotKeepTheLabelOfAChildControl) {
    Show(R"({"name": "ok", "kind": "GUI_BUTTON", "children": [{"name": "price", "kind": "GUI_STATIC"}]})",
         "function W:OnOpen() At('ok/label'):SetActive(false) end");
    const auto button = The<GUIButton>("ok");
    Unload();
    // The script switched the label off and the button had a child control, yet the label must be
    // active and directly under the button again for the next user.
    EXPECT_EQ(button->label->Object().Parent().Get(), &button->Object());
    EXPECT_TRUE(button->label->Object().IsActive());
}

TEST_F(Buttons, APressReportsDownUpAndClickAndForgetsItsWindow) {
    Show(R"({"name": "hold", "kind": "GUI_PRESS", "at": [100, 0], "CALL": "OnBtn"})");
    Click("hold");
    EXPECT_THAT(TakeTrace(), ElementsAre("OnPress hold", "UpPress hold", "OnBtn hold"));
    const auto press = The<GUIPress>("hold");
    EXPECT_EQ(press->DownPosition, Vec3(740, 360, 0));
    // Disabled just before the unload, so that the click in Next also proves that the control
    // takes clicks again.
    press->SetClickEnabled(false);
    Unload();

    windows.AddWindow("Next", R"({"children": [{"name": "hold", "kind": "GUI_PRESS", "BIND": "/"}]})");
    Reopen("Next");
    windows.Click("Next/hold");
    // The old Ref sees the new click, so the pool gave out the same object. The x of 740 was the
    // middle, 640, plus the offset of 100; Next sets no offset.
    EXPECT_EQ(press->DownPosition, Vec3(640, 360, 0));
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Buttons, ARelayRestsAfterAClickAndIgnoresThoseOnAHiddenWidget) {
    Show("");
    const auto item = Spawn(R"({"name": "item", "components": [{"class": "SpriteWidget", "color": "#FF0000"},
        {"class": "BoxCollider", "size": [50, 50, 0]}, {"class": "MobUIClickButton", "messageHandler": "OnBtn"}]})");
    // Lookups go by the path "W/item", so the name must be exactly this before the first of them.
    item->name = "item";
    item->SetParent(windows.Find("W"), Keep::LocalPose);
    Run("The('item', 'MobUIClickButton').SendMessageObj = At('item').parent");
    Click("item");
    // The click after 0.3 s falls into the rest and leaves no trace. A further 0.3 s, 0.6 s in
    // all, passes before the clicks on the hidden and disabled widget, so that these are not
    // silenced by a rest that is still short.
    StepSeconds(0.3F);
    Click("item");
    EXPECT_THAT(TakeTrace(), ElementsAre("OnBtn item"));

    StepSeconds(0.3F);
    const auto sprite = The<SpriteWidget>("item");
    sprite->asyncHide = true;
    Click("item");
    sprite->asyncHide = false;
    Run("The('item', 'MobUIClickButton').ClickEnabled = false");
    EXPECT_EQ(sprite->color, Color::black);
    Click("item");
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Run("The('item', 'MobUIClickButton').ClickEnabled = true");
    EXPECT_EQ(sprite->color, (Color{1, 0, 0, 1}));
    Click("item");
    EXPECT_THAT(TakeTrace(), ElementsAre("OnBtn item"));
}

TEST_F(Buttons, ScriptsTickBoxesAndRadiosTickThemselvesThroughTheirGroup) {
    Show(R"({"name": "box", "kind": "GUI_CHECKBOX", "at": [0, 200], "CALL": "OnBox"},
            {"name": "group", "kind": "GUI_RADIOGROUP", "children": [
                {"name": "GUIRadio_0", "kind": "GUI_RADIO", "BIND": "group", "CALL": "SetRadioIndex"},
                {"name": "GUIRadio_1", "kind": "GUI_RADIO", "BIND": "group", "CALL": "SetRadioIndex"}]})",
         R"(function W:OnBox(box) box:GetComponent("GUICheckBox"):SetState() end
            function Ticks() return {At("box/check").active, At("group/GUIRadio_0/check").active,
                                     At("group/GUIRadio_1/check").active} end)");
    ExpectValues({{"Ticks()", "{false, true, false}"}});
    Click("box");
    Click("group/GUIRadio_1");
    // The group is given an object here, not an index. "box" yields no number, so the call fails
    // and the selection stays on radio 1.
    ExpectScriptErrors({{"The('group', 'GUIRadioGroup'):SetRadioIndex(At('box'))", "not a number"}});
    ExpectValues({{"Ticks()", "{true, false, true}"}, {"The('group', 'GUIRadioGroup').RadioIndex", "1"}});
    Click("box");
    // Only 0 and 1 have a radio; 5 unticks both and ticks none. The box was toggled back by its
    // second click.
    Run("The('group', 'GUIRadioGroup').RadioIndex = 5");
    ExpectValues({{"Ticks()", "{false, false, false}"}});
}

TEST_F(Buttons, ARadioButtonGroupStartsSelectedAndFollowsClicks) {
    const auto group =
        Spawn(R"({"components": [{"class": "RadioButtonGroup", "radioButtonGroup": ["a", "b"], "selectIndex": 1}],
        "children": [
            {"name": "a", "components": [{"class": "RadioButton", "selectedGo": "./on"}], "children": [{"name": "on"}]},
            {"name": "b", "components": [{"class": "RadioButton", "selectedGo": "./on"}], "children": [{"name": "on"}]}]})")
            ->Require<RadioButtonGroup>();
    // Two digits for the marks of a and b, then the index: "01 1" means that only b is marked and
    // the index is 1.
    const auto shown = [&] {
        SceneObject& root = group->Object();
        return fmt::format("{:d}{:d} {}", root.Find("a/on")->IsActive(), root.Find("b/on")->IsActive(),
                           group->selectIndex);
    };
    StepFrames();
    EXPECT_EQ(shown(), "01 1");
    group->Object().Find("a")->SendMessage("OnClick");
    EXPECT_EQ(shown(), "10 0");
    // With two buttons, 3 clears both marks but leaves the index at 0, whereas 2 clears them and
    // is stored.
    group->SelectIndex(3);
    EXPECT_EQ(shown(), "00 0");
    group->SelectIndex(2);
    EXPECT_EQ(shown(), "00 2");
    // Registers b under the value 40, which then becomes the index as it is, not b's position in
    // the list.
    group->AddUseObj(group->Object().Find("b"), 40);
    group->SelectRadioByList(40);
    EXPECT_EQ(shown(), "01 40");
}

TEST_F(Buttons, ATabGroupAsksItsScriptAndTheNextWindowsGroupDoesNot) {
    const std::string tabs = R"("name": "tabs", "kind": "GUI_TABGROUP", "children": [
        {"name": "GUITab_0", "kind": "GUI_TAB", "BIND": "tabs", "CALL": "SetTabIndex"},
        {"name": "GUITab_1", "kind": "GUI_TAB", "BIND": "tabs", "CALL": "SetTabIndex"},
        {"name": "GUITab_2", "kind": "GUI_TAB", "BIND": "tabs", "CALL": "SetTabIndex"}])";
    // OnTab returns the index to select. For 2 it returns the current tab, which refuses the
    // change: the second click traces "2 1" and tab 1 stays selected.
    Show(R"({"CALL": "OnTab", )" + tabs + "}", R"(
        function W:OnTab(chosen, current) Trace(chosen .. " " .. current); return chosen == 2 and current or chosen end)");
    Click("tabs/GUITab_1");
    Click("tabs/GUITab_2");
    EXPECT_THAT(TakeTrace(), ElementsAre("1 0", "2 1"));
    ExpectValues({{"{At('tabs/GUITab_0/select').active, At('tabs/GUITab_1/select').active}", "{false, true}"},
                  {"The('tabs', 'GUITabGroup').tabGroup[2].CurrState", "false"}});
    Unload();

    windows.AddWindow("Next", R"({"children": [{)" + tabs + "}]}");
    Reopen("Next");
    // Next has no script to ask, so the tab that W refused is selected at once; a handler left
    // over from W would show in the trace.
    windows.Click("Next/tabs/GUITab_2");
    EXPECT_TRUE(windows.Find("Next/tabs/GUITab_2/select")->IsActive());
    EXPECT_THAT(TakeTrace(), IsEmpty());
}

TEST_F(Buttons, ASpinnerCountsRepeatsAndRefreshesTheWindowsThatShowIt) {
    windows.AddArchive("Sound/", "buttonClick", {{"buttonClick.wav", SteadyWav(0.1F)}});
    Show(R"({"name": "spin", "kind": "GUI_SPIN", "CALL": "OnCount"})",
         R"(function W:OnCount(spin) Trace(tostring(spin:GetComponent("GUISpin").count)) end)");
    const auto spin = The<GUISpin>("spin");
    // The step comes from the label: addTen now adds 5 and reaches 6, subOne gives 5, and subTen
    // with its untouched label takes 10 and gives -5. The number label shows "0" for that negative
    // count.
    spin->addTenLb->text = "+5";
    for (const char* button : {"addTen", "subOne", "subTen"}) Click(std::string("spin/") + button);
    EXPECT_THAT(TakeTrace(), ElementsAre("6", "5", "-5"));
    EXPECT_EQ(spin->numLabel->text, "0");

    const auto repeater = The<MobUIPress>("spin/addOne");
    // Calls the relay directly, since the repeat advances with fixed steps and a click would
    // release at once.
    repeater->OnPress(true);
    StepFixed(13);
    repeater->OnPress(false);
    EXPECT_EQ(spin->count, 4);

    // Hiding and showing the UI without a release must end the hold, or the 20 steps would raise
    // the count above 4.
    repeater->OnPress(true);
    gui.SetAllUIState(false);
    gui.SetAllUIState(true);
    StepFixed(20);
    EXPECT_EQ(spin->count, 4) << "a hidden button is no longer held";

    // SendFlowerUI is open too but gets no call, and the calls come in an order other than that of
    // opening.
    for (const char* window : {"SendFlowerUI", "FanPaiSaoDangUI", "BuyItemUI"}) windows.OpenRecorder(window);
    Click("spin/addOne");
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("BuyItemUI.RefreshCoin()", "FanPaiSaoDangUI.RefreshNum()"));
}

}  // namespace

}  // namespace lantern
