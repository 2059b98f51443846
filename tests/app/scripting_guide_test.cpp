// The scripting guide's examples, run on the sample: its first lines in the town, and its window put into the sample
// as the guide says, packed and opened.

#include <gmock/gmock.h>

#include "app/programs.h"
#include "base/error.h"
#include "platform/device/files.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// The first block of code in `language` after the heading.
std::string CodeAfter(const std::string& guide, const std::string& heading, const std::string& language) {
    // The block is looked for from the heading onwards and not only up to the next heading, so a
    // section without one would yield a block of a later section.
    const size_t section = guide.find(heading);
    const std::string opening = "```" + language + "\n";
    const size_t start = guide.find(opening, section);
    // Both results are checked together after the searches: a find that starts at npos finds
    // nothing, so a missing heading does no harm before this line.
    if (section == std::string::npos || start == std::string::npos) throw Error("no {} under {}", language, heading);
    const size_t code = start + opening.size();
    return guide.substr(code, guide.find("```", code) - code);
}

TEST(TheScriptingGuide, WritesAWindowThatPacksAndRunsCleanOnTheSample) {
    const std::string guide = ReadFile(SourcePath("docs/scripting.md"));
    const TempFolder folder;
    // The window is added to a copy, so the build's own merged sources stay as they are for other
    // tests.
    fs::copy(BuildPath("sample/merged"), folder / "sources", fs::copy_options::recursive);
    folder.Write("sources/GUI/data/GiftUI.json", CodeAfter(guide, "## How to write a window", "json"));
    folder.Write("sources/lua64/GiftUI.lua", CodeAfter(guide, "## How to write a window", "lua"));

    Program pack("lantern-pack", {folder / "sources", folder / "content"});
    const auto [status, written] = pack.Ends();
    // The packer's output goes into the failure message, which otherwise would show the exit
    // status alone.
    ASSERT_EQ(status, 0) << written;
    // Status 0 is not enough: a warning does not have to fail the packer, yet the guide's example
    // must give none.
    EXPECT_THAT(written, Not(HasSubstr("warning")));

    // Server and client both take the freshly packed folder, as only that one holds GiftUI.
    const PracticeServer server({"--content", folder / "content"});
    const DrivenClient client(server, folder / "content");
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.waitForWindow("LoginBtnUI")
        OpenWindow("GiftUI")
        steps.waitForWindow("GiftUI")
        assert(steps.text("GiftUI/title") == "0 gifts")
        assert(steps.text("GiftUI/ok") == "确定", steps.text("GiftUI/ok"))
        drive.tap("GiftUI/ok")
        drive.frames(2)
        assert(not IsWindowOpen("GiftUI"))
    )lua")));
}

TEST(TheScriptingGuide, ShowsObjectsFromLuaWithNamesThatTheSampleHas) {
    const std::string guide = ReadFile(SourcePath("docs/scripting.md"));
    const PracticeServer server;
    const DrivenClient client(server);
    // The guide's lines are appended to a scenario that has already brought a new player in,
    // because they use objects that exist only then.
    EXPECT_TRUE(client.Plays(
        client.Scenario("steps.startNewPlayer('reader')\n" + CodeAfter(guide, "## How objects look from Lua", "lua"))));
}

}  // namespace
}  // namespace lantern
