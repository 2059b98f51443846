// What the server announces to everybody, as the sample's windows show it.

#include "app/proxied_game.h"

namespace lantern {
namespace {

TEST(Broadcasts, ARedPacketsLineReachesTheWorldChannelAndTheMiniChat) {
    ProxiedGame game;
    // The mini chat must show the line without its {%pack:77,5} tag and with [系统] in front, while
    // the world channel keeps the raw text. The tag's second number, 5, is the expected
    // `redPackCount`. Only the mini chat is waited for; the other two must be right by then.
    EXPECT_TRUE(game.Plays(R"lua(
        steps.startNewPlayer("ann")
        steps.waitForWindow("MiniChatUI")
        fault([[push PBBroadcastResponse infos {channels: [0] content: "{%pack:77,5}灯会的红包来啦"}]])
        drive.wait("the red packet's line in the mini chat", function()
            return steps.text("MiniChatUI/foot/lines/4") == "[系统]灯会的红包来啦"
        end)
        local chats = Database.game.chatManager:GetChannel(ChannelType.CHAN_WORLD):GetChats()
        assert(chats[#chats].message == "{%pack:77,5}灯会的红包来啦", "the world channel lacks the line")
        assert(Database.game.redPackCount == 5, "the packet was not counted")
        steps.screenshot("red packet")
    )lua"));
}

}  // namespace
}  // namespace lantern
