// The answers that take a player who stands in the city out of it and straight back, through the loading state, and
// the one of them that must wait when it comes in the middle of a battle.

#include <fmt/format.h>

#include "app/proxied_game.h"

namespace lantern {
namespace {

struct Road {
    const char* name;
    const char* taken;
};

const Road roads[] = {
    {"new day", R"lua(fault("push PBRefreshNotice"))lua"},
    {"session", "MessageSend.Instance:SendSessionRequest()"},
    {"guild exit", R"lua(fault("push PBGuildExitResponse"))lua"},
};

TEST(BackInTheCity, ANewDayASessionAnswerAndAGuildExitLeaveThePlayerAControllerToWalkWith) {
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        ProxiedGame game;
        EXPECT_TRUE(game.Plays(fmt::format(R"lua(
            steps.startNewPlayer("ann")
            {}
            drive.wait("the way out of the city", function()
                return GameManager.Instance.CurState.type == GameStatus.CHANGE
            end)
            steps.waitForState("HOME")
            steps.waitForCity()
            local start = steps.avatarPosition()
            steps.walk(Vector2(0, 1), 1)
            assert(Vector3.Distance(start, steps.avatarPosition()) > 1, "the avatar stood still")
            steps.screenshot("{}")
        )lua",
                                           road.taken, road.name)));
    }
}

TEST(BackInTheCity, ANewDayInTheMiddleOfABattleLeavesItToEndAndBeRewarded) {
    ProxiedGame game;
    EXPECT_TRUE(game.Plays(R"lua(
        steps.startNewPlayer("ann")
        local coins = tonumber(steps.text("MainBtnUI/purse/coins"))
        steps.startDungeon(1)
        steps.castTeamSkill(1)
        fault("push PBRefreshNotice")
        for _, switch in ipairs({"speed", "speed", "auto"}) do drive.tap("FightUI/switches/" .. switch) end
        steps.waitForWindow("FightResultUI")
        steps.leaveResult("FightResultUI")
        assert(tonumber(steps.text("MainBtnUI/purse/coins")) > coins, "the win was not rewarded")
        assert(GlobalLua.StarsOf(101) > 0, "the win left no stars")
    )lua"));
}

}  // namespace
}  // namespace lantern
