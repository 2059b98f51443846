/*
 * Drives the message box, the floating notes and lines, and the rolling banner through the GUI
 * manager, from C++ and from Lua. Each fixture prepares what its notices need, then the tests show
 * something, press a button or step the clock, and look at the scene objects. Many checks depend
 * on elapsed time, so the order and the sizes of the steps are part of what they test.
 */
#include "config/rows/item.h"
#include "config/rows/text.h"
#include "core/change_game.h"
#include "net/messages/common.pb.h"
#include "support/config/tables.h"
#include "support/engine/pixels.h"
#include "ui/notices/floating_manager.h"
#include "ui/notices/message_box.h"
#include "ui/notices/rolling_info.h"
#include "ui/window_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Loads the box once and lets it settle, so that each test starts with a box that exists but shows
// nothing.
class MessageBox : public WindowTest {
protected:
    MessageBox() {
        MessageBoxUI::Load();
        windows.Settle();
    }
    /// The shown parts in layout order, the two main buttons with their x.
    std::string Parts() const {
        std::string parts;
        for (const auto& part : windows.Find("MessageBoxUI")->Children()) {
            if (!part->IsActiveInHierarchy() || part->name == "showlabel") continue;
            // The match is case-sensitive: confirmbtn and cancelbtn get their x, while closeBtn
            // and gapBtn are listed by name alone. Each entry ends with a space, which the
            // expected strings must have too.
            parts += part->name.ends_with("btn") ? fmt::format("{}@{} ", part->name, part->LocalPosition().x)
                                                 : part->name + " ";
        }
        return parts;
    }
};

// The box is not closed between the cases, so each style must also hide what the one before it
// showed. A lone main button stands at 0, a pair at 183.5 and -166.5, and an empty title hides its
// part.
TEST_F(MessageBox, ItsStyleChoosesAndPlacesTheButtons) {
    EXPECT_EQ(Parts(), "");
    const std::tuple<int, const char*, const char*> cases[] = {
        {MsgBoxStyle::CHECK, "Title", "Tittle confirmbtn@183.5 cancelbtn@-166.5 closeBtn "},
        {MsgBoxStyle::EMPTY, "", "gapBtn tipsLabel "},
        {MsgBoxStyle::INFO, "", "confirmbtn@0 closeBtn "},
        {MsgBoxStyle::CANCEL, "Other", "Tittle cancelbtn@0 "},
    };
    for (const auto& [style, title, parts] : cases) {
        gui.MessageBox(style, "text", title);
        EXPECT_EQ(Parts(), parts);
    }
    EXPECT_EQ(windows.Find("MessageBoxUI/Tittle")->GetInChildren<Label>()->text, "Other");
}

// The callback may stand in the title's place, after a nil title, or wrapped by funccallback. In
// the order of the cases the buttons report 0, 1, 2 and 3, and the last case adds no trace because
// it has no callback.
TEST_F(MessageBox, ScriptsGetTheButtonsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"GUIManager.Instance:MessageBox(7, 'text', pressed)", "closeBtn"},
        {"GUIManager.Instance:MessageBox(MsgBoxStyle.SELECT, 'text', nil, pressed)", "cancelbtn"},
        {"MessageBoxUI.Instance:Show(1, 'text', 'title', MessageBoxUI.funccallback(pressed))", "confirmbtn"},
        {"MessageBoxUI.Instance:Show(0, 'text', pressed)", "gapBtn"},
        {"GUIManager.Instance:MessageBox(1, 'no callback', 'title')", "confirmbtn"},
    };
    // Joins all its arguments, so a callback that got more than the number would show up in the
    // trace.
    state.Run("function pressed(...) Trace(table.concat({...}, ',')) end");
    for (const auto& [call, button] : cases) {
        state.Run(call);
        windows.PressMessageBox(button);
        // A press takes the box down, with or without a callback.
        EXPECT_EQ(Parts(), "");
    }
    EXPECT_THAT(TakeTrace(), ElementsAre("0", "1", "2", "3"));
}

TEST_F(MessageBox, StaysUpWhenItsCallbackAsksAgainOrFails) {
    // The first callback asks again while its own press is still being handled; closing the box
    // after the callback without a check would lose the second question.
    gui.MessageBox(MsgBoxStyle::OK, "first",
                   [&](int) { gui.MessageBox(MsgBoxStyle::OK, "second", [](int) { throw Error("no luck"); }); });
    windows.PressMessageBox("confirmbtn");
    EXPECT_EQ(windows.MessageBoxText(), "second");
    const LogCapture log;
    // The error is logged instead of leaving the press, and the question stays up.
    windows.PressMessageBox("confirmbtn");
    EXPECT_EQ(windows.MessageBoxText(), "second");
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no luck")));
}

TEST_F(MessageBox, IsInFrontAgainAfterAllWindowsWereClosed) {
    gui.MessageBox(MsgBoxStyle::OK, "first");
    gui.CloseAllUI();
    gui.MessageBox(MsgBoxStyle::OK, "second");
    EXPECT_EQ(PanelDepth("MessageBoxUI"), 1000);
}

// Supplies the words that start award and cost lines, and the item name in them: item 10001 three
// times reads "获得草药×3".
class Notes : public WindowTest {
protected:
    Notes() {
        PutRows<ConfigUIText>({{.id = 1248, .text = "获得"}, {.id = 1249, .text = "消耗"}});
        PutRows<ConfigItem>({{.id = 10001, .name = "草药"}});
    }
    std::vector<Ref<FloatingInfo>> Floating() const { return gui.Object().GetAllInChildren<FloatingInfo>(); }
};

TEST_F(Notes, AFixedNoteHoldsFadesAndGoes) {
    gui.ShowNote("note");
    // The reference doesn't keep the note alive; it turns false once the object is destroyed,
    // which the test for a single line relies on.
    const auto note = Floating().at(0);
    StepSeconds(1.9F);
    EXPECT_EQ(note->label->Alpha(), 1);
    // Now 3 seconds old, the note is about half faded, and it has not moved from its height.
    StepSeconds(1.1F);
    EXPECT_NEAR(note->sprite->Alpha(), 0.5F, 0.03F);
    EXPECT_EQ(note->Object().LocalPosition().y, 200);
    gui.ShowNote("later");
    // The first note is 5 seconds old and the second 2. The first stays listed until the second is
    // done as well.
    StepSeconds(2);
    EXPECT_THAT(windows.Notes(), ElementsAre("note", "later")) << "a faded note waits for those after it";
    StepSeconds(2.4F);
    EXPECT_THAT(windows.Notes(), IsEmpty());
}

TEST_F(Notes, ASingleLineStandsStillAndThenDriftsAway) {
    gui.ShowAward({{10001, 2}});
    StepSeconds(1);
    const auto line = Floating().at(0);
    EXPECT_EQ(std::tuple(line->label->Alpha(), line->Object().LocalPosition().y), std::tuple(1, 0));
    // At 1.45 seconds the line is invisible and has drifted up by about 30; half a second later
    // its object is gone.
    StepSeconds(0.45F);
    EXPECT_EQ(line->label->Alpha(), 0);
    EXPECT_NEAR(line->Object().LocalPosition().y, 30, 10);
    StepSeconds(0.5F);
    EXPECT_FALSE(line);
}

TEST_F(Notes, LinesRiseInAColumn) {
    gui.ShowAward(List<IntIntTerm>::Filled(10, {10001, 1}));
    gui.ShowNote("背包已满");
    gui.AddRollingText("恭喜玩家获得了传说中的宝物");
    StepSeconds(0.9F);
    // Leaves out the fixed note, which is a floating info as well but has no place in the column.
    const auto lines = List(Floating()).Where([](const auto& note) { return note->state != FloatingState::FixedOut; });
    // With too few lines the loop below would check little or nothing and still pass.
    ASSERT_GE(lines.Count(), 5);
    // Older lines stand above newer ones, 30 apart. The gap between the first two is not checked.
    for (int i = 2; i < lines.Count(); ++i) {
        EXPECT_NEAR(lines[i - 1]->Object().Position().y - lines[i]->Object().Position().y, 30, 0.01F);
    }
    EXPECT_GT(lines[0]->Object().Position().y, 90);
    EXPECT_GT(CountPixels(DrawFrame(), IsColor(Color::white)), 200);
    StepSeconds(3);
    EXPECT_THAT(windows.RisingLines(), IsEmpty());
}

// Outside the mode the note, the first award and the cost appear; in the mode just the cost does.
// That makes one award line and two cost lines, and callbacks run only for the calls that show
// something. The second award has false as its last flag and shows no line in either round.
TEST_F(Notes, TheChangeGameModeShowsOnlyCosts) {
    const std::string calls = R"lua(
        local gui, items = GUIManager.Instance, ...
        gui:ShowNote("note")
        gui:ShowAward(items, false, true, function() Trace "award" end)
        gui:ShowAward(items, false, false)
        gui:ShowCost(items, false, true, function() Trace "cost" end))lua";
    for (const bool changeGame : {false, true}) {
        SetChangeGame(changeGame);
        state.Load(calls, "calls").Call(List<IntIntTerm>{{10001, 3}});
    }
    EXPECT_THAT(windows.Notes(), ElementsAre("note"));
    EXPECT_THAT(windows.RisingLines(), ElementsAre("获得草药×3", "消耗草药×3", "消耗草药×3"));
    EXPECT_THAT(TakeTrace(), ElementsAre("award", "cost", "cost"));
}

TEST_F(Notes, AScriptShowsTheAwardsAndCostsThatItBuilds) {
    // Plain Lua tables stand in for the lists that C++ callers pass, and the lines keep the order
    // of the table.
    state.Run(R"(
        local herbs = {IntIntTerm.New(10001, 3), IntIntTerm.New(10001, 5)}
        GUIManager.Instance:ShowAward(herbs, false, true)
        GUIManager.Instance:ShowCost({herbs[1]}, false, true))");
    EXPECT_THAT(windows.RisingLines(), ElementsAre("获得草药×3", "获得草药×5", "消耗草药×3"));
    ExpectValues({{"{IntStrTerm.New(1, 'a').value, StrIntTerm.New('b', 2).key, StrStrTerm.New('c', 'd').value}",
                   R"({"a", "b", "d"})"},
                  {"{TripleIntTerm.New(1, 2, 3).z, TripleFloatTerm.New(1, 2, 3.5).z, TripleStrTerm.New('x', 'y', "
                   "'z').y}",
                   R"({3, 3.5, "y"})"}});
}

// The keys are changed in the caller's own entries, even in the mode that shows no awards: 1 and 2
// become 501 and 502, while 10001 stays.
TEST_F(Notes, ShortAwardKeysAreRewritten) {
    Entries awards;
    for (const int key : {1, 2, 10001}) {
        awards.Add(std::make_shared<protobuf::IntIntEntry>());
        awards.Last()->set_key(key);
    }
    SetChangeGame(true);  // so that no names are needed
    gui.ShowAwardUseIntIntEntry(awards);
    EXPECT_EQ(std::tuple(awards[0]->key(), awards[1]->key(), awards[2]->key()), std::tuple(501, 502, 10001));
}

TEST_F(Notes, TheBannerScrollsItsTextsInTurn) {
    RollingInfo& banner = *gui.rollingInfo;
    for (const char* text : {"{rabate}one{rabate}", "two"}) gui.AddRollingText(text);
    // The width is that of "one", shown at once and without its markers. A text travels 720 plus
    // twice its width at 100 units a second, so a width of 40 would take 8 seconds.
    const float seconds = static_cast<float>(720 + 2 * banner.label->Width()) / 100;
    StepSeconds(seconds - 0.1F);
    EXPECT_EQ(banner.label->text, "one");
    // Just past the end of the first text, the second has begun near the right side.
    StepSeconds(0.2F);
    EXPECT_EQ(banner.label->text, "two");
    EXPECT_GT(banner.label->Object().LocalPosition().x, 340);
    // The time was worked out for the first text; the extra second leaves room for a second one of
    // another width.
    StepSeconds(seconds + 1);
    EXPECT_FALSE(banner.Object().IsActive());
}

// Without its markers the text is empty. It must neither scroll nor time out, and the next text
// replaces it at once instead of queueing behind it.
TEST_F(Notes, AnEmptyBannerTextShowsTheStripStillUntilTheNextText) {
    RollingInfo& banner = *gui.rollingInfo;
    gui.AddRollingText("{rabate}");
    StepSeconds(20);
    EXPECT_TRUE(banner.Object().IsActive());
    EXPECT_EQ(banner.label->text, "");
    EXPECT_EQ(banner.label->Object().LocalPosition().x, banner.startX);

    gui.AddRollingText("next");
    EXPECT_EQ(banner.label->text, "next");
}

}  // namespace
}  // namespace lantern
