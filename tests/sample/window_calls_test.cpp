/*
 * These tests check a scan of source text that lists the calls made to functions of windows'
 * scripts, first on small made-up sources and then on the real source tree. ScanWindowCalls
 * follows windows reached by name, and AddBattleWindowCalls appends to the same WindowCallScan the
 * calls that go through the battle's kept window. The last test runs both over the tree, then
 * looks up the calls it found in the sample's Lua scripts through SampleWindowHas. A call that
 * cannot be followed goes to the scan's unknown list, which that test requires to be empty, so it
 * fails there rather than being passed over.
 */
#include <algorithm>
#include <regex>
#include <set>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "sample/packed_sample.h"
#include "sample/window_call_sites.h"
#include "ui/layout/layout_file.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Flattens calls to strings so that a failed match prints readably. An optional call gets a
// question mark after the function, as in "TowerUI.Wave? src/a.cpp:13".
std::vector<std::string> Calls(const WindowCallScan& scan) {
    std::vector<std::string> shown;
    for (const WindowCall& call : scan.calls) {
        shown.push_back(fmt::format("{}.{}{} {}", call.window, call.function, call.optional ? "?" : "", call.site));
    }
    return shown;
}

TEST(WindowCallScan, FollowsEveryWayOfReachingAWindow) {
    // The constant is declared here but used in src/a.cpp, so Rooms::tower resolves to TowerUI
    // only if the scan carries constants from one file to another.
    const std::string header = R"(
namespace Rooms { inline constexpr const char* tower = "TowerUI"; }
WindowScript FirstOpen(std::initializer_list<const char*> windows);
)";
    const std::string handlers = R"(
constexpr const char* bagWindow = "PackUI";
WindowScript FirstOpen(std::initializer_list<const char*> windows) {
    return IfOpen(*windows.begin());  // the reach itself is no call
}
void Tell(int count, const WindowScript& window, const char* function) {
    if (!window) return;
    window.Call(function, count);
}
void Receive(bool big, int count) {
    IfOpen("MainBtnUI").Call("ShowRedPoint", 1);
    IfOpen(bagWindow).Call(big ? "RefreshJewel" : "RefreshRune");
    Unchecked(Rooms::tower).CallIfDefined("Wave");
    if (const auto chat = IfOpen("MiniChatUI")) {
        chat.Call("RefreshRedPackInfo");
    } else if (IsOpen("ChatUI")) {
        chat.CallIfDefined("Hidden");
    }
    const auto chat = IfOpen("ChatUI");
    chat.Call("RefreshChatinfo");
    const auto dungeon = OpenWith("DungeonUI");
    if (dungeon) dungeon.Call("RefreshCoin");
    for (const char* name : {"VIPUI", bagWindow}) IfOpen(name).Call("OnPay");
    for (const auto& [name, refresh] : {std::pair("A", "RefreshA"), {"B", "RefreshB"}}) IfOpen(name).Call(refresh);
    const auto tell = [&](const WindowScript& window, const char* function) { window.Call(function); };
    tell(IfOpen("RoleinfoUI"), "ShowLevel");
    Tell(count, Unchecked("FightUI"), "SetRoundNum");
    OpenThen("TalkUI", [](const WindowScript& talk) { talk.Call("ShowTalkwords"); });
    FirstOpen({"GuildUI", bagWindow}).Call("Info");
    (big ? Unchecked("Details") : OpenWith("Details")).Call("ShowTeamInfo");
}
)";
    // Nothing in this file calls Strange, so its parameters cannot be traced back to names.
    const std::string unknown = R"(
void Strange(const std::string& window, const std::string& function, const WindowScript& script) {
    IfOpen(window).Call("Refresh");
    IfOpen("PackUI").Call(function);
    IfOpen("PackUI").Refresh();
    WindowScript kept = IfOpen("PackUI");
    Keep(IfOpen("PackUI"));
}
)";
    const auto scan = ScanWindowCalls({{"src/a.h", header}, {"src/a.cpp", handlers}, {"src/b.cpp", unknown}});
    EXPECT_THAT(Calls(scan), UnorderedElementsAreArray({
                                 "MainBtnUI.ShowRedPoint src/a.cpp:11",
                                 "PackUI.RefreshJewel src/a.cpp:12",
                                 "PackUI.RefreshRune src/a.cpp:12",
                                 "TowerUI.Wave? src/a.cpp:13",
                                 "MiniChatUI.RefreshRedPackInfo src/a.cpp:15",
                                 "MiniChatUI.Hidden? src/a.cpp:17",
                                 "ChatUI.RefreshChatinfo src/a.cpp:20",
                                 "DungeonUI.RefreshCoin src/a.cpp:22",
                                 "VIPUI.OnPay src/a.cpp:23",
                                 "PackUI.OnPay src/a.cpp:23",
                                 "A.RefreshA src/a.cpp:24",
                                 "B.RefreshB src/a.cpp:24",
                                 "RoleinfoUI.ShowLevel src/a.cpp:25",
                                 "FightUI.SetRoundNum src/a.cpp:8",
                                 "TalkUI.ShowTalkwords src/a.cpp:28",
                                 "GuildUI.Info src/a.cpp:29",
                                 "PackUI.Info src/a.cpp:29",
                                 "Details.ShowTeamInfo src/a.cpp:30",
                                 "Details.ShowTeamInfo src/a.cpp:30",
                             }));
    EXPECT_THAT(scan.unknown, UnorderedElementsAreArray({
                                  "src/b.cpp:3: reaches a window that the scan cannot name",
                                  "src/b.cpp:4: calls a function that the scan cannot name",
                                  "src/b.cpp:5: uses Refresh of a window's script",
                                  "src/b.cpp:6: keeps or answers a window's script as kept",
                                  "src/b.cpp:6: is kept in something else than a variable",
                                  "src/b.cpp:7: hands a window to Keep, which the scan cannot follow",
                              }));
}

/// Whether the script of the sample's window has the function, as the client finds it on the window's instance.
std::optional<bool> SampleWindowHas(const std::string& window, const std::string& function) {
    // The answer has three states: nullopt when the sample lacks the window, false when the window
    // has no script or its script lacks the function, and true when the function is there.
    const std::string file = FastGUI::MAGIC_STRING + window;
    AsyncLoader& loader = AsyncLoader::Instance();
    if (!loader.Exists(FastGUI::folder + file + FastGUI::extension))
        return std::nullopt;  // the sample has no such window
    DataLoader layout = loader.LoadData(file, FastGUI::folder, FastGUI::extension);
    const auto script = ReadLayout(*layout.SyncLoad()).root.script;
    if (!script) return false;
    LuaPlusManager& runtime = LuaPlusManager::Instance();
    // The Lua file is loaded before New, which needs the class that the file defines.
    runtime.Using(script->luaFile);
    return static_cast<bool>(runtime.New(script->luaClass).Get<lua::Function>(function));
}

/// The battle keeps its window, and calls the window's script through it rather than by the window's name. A call
/// of another window, or of a function that is not named by a literal, is one that the scan cannot follow.
void AddBattleWindowCalls(const std::vector<SourceFile>& files, WindowCallScan& scan) {
    // Group 1 is the first argument, up to a comma or closing parenthesis; group 3 is the
    // function's name when a plain literal follows after a comma and one space. For
    // `CallScript(fightWindow, "SetRoundNum", value)` they are fightWindow and SetRoundNum. With a
    // variable as second argument, group 2 stays unmatched but the call is still found, so it can
    // be reported.
    static const std::regex call(R"re(\bCallScript\(([^,)]*)(, "(\w+)")?)re");
    for (const SourceFile& file : files) {
        for (std::sregex_iterator it(file.text.begin(), file.text.end(), call), end; it != end; ++it) {
            const auto& found = *it;
            // Told from a call by its first parameter, which starts with "const ", as in `const
            // WindowPtr& window`.
            if (found[1].str().starts_with("const ")) continue;  // the definition
            // The position counts from the start of the text, even for later matches, so the line
            // breaks before it plus one give the line number.
            const auto line = 1 + std::count(file.text.begin(), file.text.begin() + found.position(), '\n');
            const std::string site = fmt::format("{}:{}", file.path, line);
            if (found[1] != "fightWindow" || !found[2].matched) {
                scan.unknown.push_back(site + ": calls the battle window in a way that the scan cannot follow");
            } else {
                // The optional flag keeps its default of false, so the script must have the
                // function.
                scan.calls.push_back({"FightUI", found[3], site});
            }
        }
    }
}

// Covers the definition, which is skipped, a call that can be followed, one whose function is a
// variable, and one on another window. The order of results is checked too, as matches come in
// text order.
TEST(WindowCallScan, ReadsTheBattlesCallsOfItsWindow) {
    WindowCallScan scan;
    AddBattleWindowCalls({{"src/f.cpp", R"(
bool CallScript(const WindowPtr& window, const std::string& function, const Args&... args) {
    CallScript(fightWindow, "SetRoundNum", value);
    if (!CallScript(fightWindow, name)) return;
    return CallScript(other, "ShowTurnNum");
)"}},
                         scan);
    EXPECT_THAT(Calls(scan), ElementsAre("FightUI.SetRoundNum src/f.cpp:3"));
    EXPECT_THAT(scan.unknown, ElementsAre("src/f.cpp:4: calls the battle window in a way that the scan cannot follow",
                                          "src/f.cpp:5: calls the battle window in a way that the scan cannot follow"));
}

TEST_F(PackedSample, EveryWindowFunctionThatTheGameCallsIsInThatWindowsScript) {
    const auto sources = ReadSources(std::filesystem::path(LANTERN_SOURCE_TREE) / "src");
    auto scan = ScanWindowCalls(sources);
    // Kept so that the check below proves the battle pass added calls; if its pattern stopped
    // matching, the count would stay equal and the test would fail.
    const size_t byName = scan.calls.size();
    AddBattleWindowCalls(sources, scan);
    EXPECT_GT(scan.calls.size(), byName);
    EXPECT_THAT(scan.unknown, IsEmpty());
    std::set<std::string> reached;
    std::set<std::string> missing;
    for (const WindowCall& call : scan.calls) {
        const auto has = SampleWindowHas(call.window, call.function);
        // A window that the sample does not hold can be neither confirmed nor refuted, so it is
        // left out of both sets.
        if (!has) continue;
        reached.insert(call.window);
        // A function missing from the script is accepted only for calls made with CallIfDefined.
        if (!*has && !call.optional) missing.insert(fmt::format("{}.{} ({})", call.window, call.function, call.site));
    }
    EXPECT_THAT(missing, IsEmpty()) << fmt::format("\n{}", fmt::join(missing, "\n"));
    // Guards against an empty success: if lookups found no windows, every call would be skipped
    // above and missing would be empty as well.
    EXPECT_THAT(reached, testing::IsSupersetOf({"FightUI", "MainBtnUI", "MiniChatUI", "PackUI", "PenglaiUI_HomeUI"}));
}

}  // namespace
}  // namespace lantern
