// What the client and lantern-drive tell whoever starts them: the option that they need, the names that they take,
// and their log.

#include <gmock/gmock.h>

#include "app/programs.h"
#include "support/device/environment.h"

namespace lantern {
namespace {

using testing::HasSubstr;

TEST(CommandLine, WithoutADisplayTheClientNamesTheOptionThatNeedsNone) {
    // Whatever the machine, the X driver with no display to reach.
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const ScopedVariable noDisplay("DISPLAY", std::nullopt);
    const TempFolder folder;
    Program client("lantern", {"--data", folder / "data", "--frames", "1"});
    const auto [status, written] = client.Ends();
    EXPECT_NE(status, 0);
    EXPECT_THAT(written, HasSubstr("--headless"));
}

TEST(CommandLine, BothProgramsMarkAWarning) {
    // The tests offer no keyring, and the start says so.
    const PracticeServer server;
    const DrivenClient drive(server);
    const std::string login = fmt::format("127.0.0.1:{}", server.Port());
    Program client("lantern", {"--headless", "--frames", "1", "--data", drive.Data(), "--login", login});
    EXPECT_THAT(client.Ends().written, HasSubstr("warning: No keyring answers"));
    EXPECT_THAT(drive.Start(drive.Scenario("drive.frames(1)")).Ends().written,
                HasSubstr("warning: No keyring answers"));
}

TEST(CommandLine, AnUnknownKeyIsAnErrorThatListsTheKeys) {
    const PracticeServer server;
    const DrivenClient drive(server);
    const auto [status, written] = drive.Start(drive.Scenario(R"(drive.key("Enter"))")).Ends();
    EXPECT_NE(status, 0);
    EXPECT_THAT(written, HasSubstr(R"(there is no key "Enter"; the keys are Escape, Return, Tab, Backspace)"));
}

}  // namespace
}  // namespace lantern
