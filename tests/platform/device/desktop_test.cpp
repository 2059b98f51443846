/*
 * Checks the clock's time zones, the clipboard and the opening of web pages on a desktop. The
 * surroundings are made up through environment variables, so no display, browser or particular
 * zone is needed.
 */
#include "platform/device/clipboard.h"
#include "platform/device/clock.h"
#include "platform/device/files.h"
#include "platform/device/web_address.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/device/environment.h"
#include "support/device/wait.h"

namespace lantern {
namespace {

using namespace std::chrono_literals;

TEST(Clock, FollowsSummerTimeUnlessAZoneIsSet) {
    // Milliseconds, one moment in winter and one in summer, so that Berlin is one hour ahead of
    // UTC in the first and two in the second.
    constexpr int64_t january = 1'704'067'200'000;
    constexpr int64_t july = 1'719'792'000'000;
    const ScopedVariable zone("TZ", "Europe/Berlin");
    Clock& clock = Clock::Instance();
    EXPECT_EQ(clock.UtcOffset(january), 1h);
    EXPECT_EQ(clock.UtcOffset(july), 2h);
    // From here the fixed offset counts and TZ no longer does.
    clock.SetTimeZone(8h);
    EXPECT_EQ(clock.UtcOffset(july), 8h);
}

TEST(Clipboard, HoldsTextWithNoDisplay) {
    Clipboard::Instance().SetText("礼包码 123");
    EXPECT_EQ(Clipboard::Instance().Text(), "礼包码 123");
}

TEST(Browser, GetsWebAddressesOnlyAndWithoutAShell) {
    const TempFolder folder;
    // Stands in for the desktop's opener: it writes each argument it receives, followed by a bar,
    // to a file beside itself.
    const auto opener = folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.seen\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // With this folder as the whole PATH, the real opener cannot be found.
    const ScopedVariable path("PATH", folder.Path());
    for (const char* refused : {"file:///etc/passwd", "--help", "javascript:1", "", "http://a\nb"}) {
        EXPECT_ERROR(OpenInBrowser(refused), "not an http or https address");
    }
    // A shell would run $(id) and split the text at the semicolon. It must arrive unchanged as a
    // single argument, hence exactly one bar at the end.
    const std::string address = "https://example.org/?a=$(id);b='c d'";
    OpenInBrowser(address);
    EXPECT_TRUE(Eventually([&] { return TryReadFile(folder / "xdg-open.seen") == address + "|"; }));
}

}  // namespace
}  // namespace lantern
