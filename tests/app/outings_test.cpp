/*
 * Plays the outings scenario straight against a practice server, then one through a proxy that
 * pushes a made-up answer.
 */
#include <fmt/format.h>

#include "app/proxied_game.h"

namespace lantern {
namespace {

TEST(SampleGame, EveryFeatureSceneIsLeftInMidLoadEnteredAgainAndUsed) {
    const PracticeServer server;
    EXPECT_TRUE(DrivenClient(server).Plays(SourcePath("sample/outings.lua")));
}

// The plate must read 听雨 first, so that 新客1 can only come from the push.
TEST(SampleGame, AResetFairylandNamesItsNewOpponents) {
    constexpr int places = 9;
    std::string opponents;
    for (int place = 1; place <= places; ++place) {
        // Doubled braces come out single: place 1 gives `oppo {pid: 1 name: "新客1" roleList {hid:
        // 20101}} `. The entries stay on one line because `Plays` reads an order as a single line.
        opponents += fmt::format(R"(oppo {{pid: {0} name: "新客{0}" roleList {{hid: 20101}}}} )", place);
    }
    ProxiedGame game;
    EXPECT_TRUE(game.Plays(fmt::format(R"lua(
        steps.startNewPlayer("ann")
        steps.open("MainBtnUI/menu/outings", "OutingsUI")
        drive.tap("OutingsUI/FairylandUI_HomeUI")
        steps.waitForWindow("FairylandUI_HomeUI")
        drive.wait("the opponents' plates", function() return drive.find("FairylandUI_HomeUI/pins/1") ~= nil end)
        assert(steps.text("FairylandUI_HomeUI/pins/1") == "听雨")
        fault([[push PBVisionalHomeResponse reset: 1 {}]])
        drive.wait("the new opponent's plate", function() return steps.text("FairylandUI_HomeUI/pins/1") == "新客1" end)
        steps.screenshot("fairyland reset")
    )lua",
                                       opponents)));
}

}  // namespace
}  // namespace lantern
