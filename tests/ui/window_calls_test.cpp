/*
 * Checks how code reaches the script of a window: calls that depend on whether it is open, calls
 * that wait for its load, functions that the script may lack, and the shared notes and message
 * box. Recorder windows write down what their scripts receive, and TakeCalls hands over that
 * record and starts a new one.
 */
#include "ui/window_calls.h"

#include "config/rows/text.h"
#include "support/config/tables.h"
#include "support/game/windows.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(WindowCalls, ReachAWindowByItsState) {
    const auto callBoth = [] {
        IfOpen("PackUI").Call("Open", 1, "a");
        Unchecked("PackUI").Call("Any", lua::ToTable(List{2, 3}), IntIntTerm{});
    };
    callBoth();
    // With no manager at all both kinds of call do nothing, and neither creates one as a side
    // effect.
    EXPECT_FALSE(GUIManager::Existing());

    const TestWindows windows;
    windows.AddRecorder("PackUI");
    Open("PackUI");
    callBoth();
    // Calls made while the window loads are dropped, not queued. The same calls get through right
    // after this line, so TakeCalls also lets the load finish.
    EXPECT_THAT(windows.TakeCalls(), IsEmpty());
    callBoth();
    EXPECT_THAT(windows.TakeCalls(), ElementsAre(R"(PackUI.Open(1, "a"))", "PackUI.Any({2, 3}, <IntIntTerm>)"));
    CloseIfOpen("PackUI");
    callBoth();
    // The closed PackUI is hidden but kept, so Unchecked still reaches its script while IfOpen
    // does not.
    EXPECT_THAT(windows.TakeCalls(), ElementsAre("PackUI.Any({2, 3}, <IntIntTerm>)"));
}

TEST(WindowCalls, OpeningWaitsForTheLoadAndKeepsItsArguments) {
    const TestWindows windows;
    windows.AddRecorder("Ranks");
    windows.AddRecorder("Shop");
    OpenWith("Ranks").Call("Fill", std::string("late"), Ref<SceneObject>(), 3);
    OpenThen("Shop", [](const WindowScript& shop) { shop.Call("First"), shop.Call("Second"); });
    EXPECT_THAT(windows.TakeCalls(), ElementsAre(R"(Ranks.Fill("late", nil, 3))", "Shop.First()", "Shop.Second()"));

    // Ranks is open by now, and the second Fill replaces "late" with 4 as its first argument.
    OpenWith("Ranks").Call("Fill", 4);
    EXPECT_EQ(windows.Argument("Ranks.Fill").As<int>(), 4);
}

TEST(WindowCalls, AMissingFunctionIsAnErrorUnlessItIsOptional) {
    const TestWindows windows;
    windows.AddWindow("Bare", R"({"script": "Bare"})", "Bare = {}");
    windows.Open("Bare");
    EXPECT_ERROR(IfOpen("Bare").Call("Refresh"), "Bare: the script has no function Refresh");
    IfOpen("Bare").CallIfDefined("Refresh");
}

TEST(WindowCalls, ShowNotesAndAskQuestions) {
    const TestWindows windows;
    PutRows<ConfigText>({{.id = 13, .text = "by id"}});
    ShowNote("plain");
    ShowNote(13);
    EXPECT_THAT(windows.Notes(), ElementsAre("plain", "by id"));

    int answer = -1;
    ShowMessageBox(MsgBoxStyle::SELECT, "Sure?", [&](int button) { answer = button; });
    EXPECT_EQ(windows.MessageBoxText(), "Sure?");
    windows.PressMessageBox("confirmbtn");
    EXPECT_EQ(answer, MsgBoxButton::confirmbtn);
    EXPECT_EQ(windows.MessageBoxText(), "");
}

}  // namespace
}  // namespace lantern
