// The sample's window of heroes, as the server's answers change them.

#include "app/proxied_game.h"

namespace lantern {
namespace {

// The seventh hero is tapped and checked to differ from the one shown at first, since a window
// that fell back to its default choice would otherwise pass unseen. The pushed message carries no
// fields, and the five frames give the client time to take it in.
TEST(SampleHeroes, ALevelUpLeavesTheChosenHeroChosen) {
    ProxiedGame game;
    EXPECT_TRUE(game.Plays(R"lua(
        steps.startNewPlayer("ann")
        steps.open("MainBtnUI/menu/heroes", "RoleinfoUI")
        local first = steps.text("RoleinfoUI/name")
        drive.tap("RoleinfoUI/roster/grid/7")
        local chosen = steps.text("RoleinfoUI/name")
        assert(chosen ~= first)
        OpenWindow("RoleinfoUI_LevelUpUI")
        steps.waitForWindow("RoleinfoUI_LevelUpUI")
        fault("push PBHeroLevelUpResponse")
        drive.frames(5)
        assert(IsWindowOpen("RoleinfoUI"), "the heroes' window has gone")
        assert(steps.text("RoleinfoUI/name") == chosen, "the level-up chose " .. steps.text("RoleinfoUI/name"))
        CloseWindow("RoleinfoUI_LevelUpUI")
        steps.screenshot("level up")
    )lua"));
}

}  // namespace
}  // namespace lantern
