/*
 * Feeds chat with server messages, direct channel calls and Lua calls, then looks for the outcome
 * where it ends up: in a channel's list of lines, in calls recorded for the chat window, in the
 * mini chat's labels, or in the pixels of the rolling banner. The tests share one fixture, which
 * seeds the table rows the chat code reads and gives scripts the global `chat`, the same object
 * that the C++ side holds. Recorders log only the calls made after they are opened, so the point
 * at which a test opens one is part of what it checks.
 */
#include "config/rows/social.h"
#include "config/rows/text.h"
#include "features/chat/chat_manager.h"
#include "features/chat/mini_chat.h"
#include "platform/device/clock.h"
#include "platform/widgets/panel.h"
#include "support/engine/frames.h"
#include "support/engine/pixels.h"
#include "support/game/handler_test.h"
#include "ui/notices/rolling_info.h"

namespace lantern {
namespace {

using testing::ElementsAre;

class Chat : public HandlerTest {
protected:
    // The rows have to exist before a test runs: text 2207 becomes the "[System]" sender of the
    // mini chat, and emoji 12 is the only one known, so any other number counts as no emoji.
    Chat() {
        PutGlobals({{15005, 5}});
        PutRow(ConfigUIText{.id = 2207, .text = "System"});
        PutRow(ConfigChatEmoji{.id = 12, .name = "(smile)"});
        lua.Run("chat = game.chatManager");
    }

    /// Opens "MiniChatUI" with a panel in it.
    Ref<MiniChatMgr> OpenMiniChat() {
        SceneObject& form = *windows.OpenRecorder("MiniChatUI")->formObj;
        const auto panel = form.Add<MiniChatMgr>();
        // Each pass adds one label, which is what ends the loop. The panel needs all its labels
        // before the first line arrives, since lines are written into existing labels.
        while (panel->labels.Count() < ChatManager::miniChatLines)
            panel->labels.Add(SceneObject::Create("line")->Add<Label>());
        return panel;
    }

    static std::vector<std::string> Texts(const MiniChatMgr& panel) {
        std::vector<std::string> texts;
        for (const auto& label : panel.labels) texts.push_back(label->text);
        return texts;
    }

    Held<ChatManager> chat = session->chatManager;
};

TEST_F(Chat, UnpacksTheSendersLooks) {
    // Both numbers have their top bit set and so arrive negative; the unpacking must not let the
    // sign leak into the parts. 0x80020003 gives 2 and 3, read back as icon 20002 and frame 72003.
    // 0x831E0004 gives type 3, level 0x1E = 30 and bubble 73004. The sound is larger than 32 bits
    // can hold, so it must stay a 64-bit value all the way into Lua.
    Dispatch({"PBSendChatResponse",
              "chats {icon: -2147352573 flag: -2095185916 sound: 5000000000}"});  // 0x80020003, 0x831E0004
    lua.Run("line = chat:GetChannel(ChannelType.CHAN_WORLD):GetChats()[1]");
    ExpectValues({{"{line.icon, line.frame, line.type, line.level, line.bubble}", "{20002, 72003, 3, 30, 73004}"},
                  {"line.Sound", "5000000000"}});
}

TEST_F(Chat, OnlyALineThatBreaksASilenceIsStamped) {
    std::vector<bool> stamped;
    // The silence is counted from the previous line, not from the last stamped one. At minute 10
    // the last stamp is ten minutes old but the last line only five, so there is no stamp; at
    // minute 16 the gap is six minutes and the line gets one.
    for (const int minutes : {0, 5, 10, 16}) {
        Clock::Instance().SetNow(world::now + minutes * 60'000);
        const auto line = Hold(ChatInfo{});
        chat->GetChannel(0)->Add(line);
        stamped.push_back(line->sendtime != 0);
    }
    EXPECT_THAT(stamped, ElementsAre(true, false, false, true));
}

TEST_F(Chat, TheOldestLineMakesRoom) {
    const auto guild = chat->GetChannel(ChannelType::CHAN_GUILD);
    // Fills the channel to its limit with pids counting up from 0. The window is opened only
    // afterwards, so the recorder sees nothing but the one line that overflows.
    for (int i = 0; i < ChatChannel::linesKept; ++i) guild->Add(Hold(ChatInfo{.pid = i}));
    windows.OpenRecorder("ChatUI");
    guild->Add(Hold(ChatInfo{.pid = 50}));
    EXPECT_THAT(windows.TakeCalls(),
                ElementsAre(testing::StartsWith("ChatUI.RefreshChatinfo(3, {"), "ChatUI.Delinfobj()"));
    // Pid 50 marks the line that was handed to the window, and pid 1 at the front shows that pid 0
    // was dropped to make room.
    ExpectValues(
        {{"Recorded['ChatUI.RefreshChatinfo'][2][1].pid", "50"}, {"chat:GetChannel(3):GetChats()[1].pid", "1"}});
}

TEST_F(Chat, AnOwnPrivateLineIsKeptInItsConversation) {
    lua.Run("Database.AddPrivatplayerChat(5, 0, 0, 'Bea') Database.AddPrivatplayerChat(6, 0, 0, 'Cy')");
    // All three calls send a request, but only 'hi' is stored locally: the link line is not added
    // to the conversation, and player 9 has no conversation to add to. Hence one line for 5, and
    // nil for 9.
    lua.Run("chat:SendChat(2, 'hi', 5) chat:SendLinlinkChat(2, 'link', 5, nil) chat:SendChat(2, 'lost', 9)");
    EXPECT_EQ(TakeRequests().size(), 3);
    lua.Run("lines = chat:GetChannel(2):GetPrivatechats(5)");
    ExpectValues({{"{#lines, lines[1].name, lines[1].message, lines[1].sendtime}", R"({1, "Ada", "hi", 0})"},
                  {"chat:GetChannel(2):GetPrivatechats(9)", "nil"},
                  {"chat:GetChannel(7)", "nil"}});

    // Removing 6 leaves 5 as the current partner. Once 5 goes too, nobody is left and the id drops
    // to 0.
    chat->RemoveprivatePlayer(6);
    EXPECT_EQ(chat->nowprivatpid, 5);
    chat->RemoveprivatePlayer(5);
    EXPECT_EQ(chat->nowprivatpid, 0);
}

TEST_F(Chat, MalformedMarkupIsPlainText) {
    // Tags count only in the right order and with usable content. 4294967308 is 2^32 + 12, so a
    // parser that cut it to 32 bits would wrongly find emoji 12. A link needs three parts between
    // its tags, though a part may be empty, and the text behind it comes back as a fourth value. A
    // comma or colon in front of the packet mark must not be mistaken for the one inside it.
    ExpectValues({
        {"chat:CheckEmoji('a<emoji>12</emoji>')", "12"},
        {"chat:CheckEmoji('</emoji><emoji>12</emoji>')", "0"},
        {"chat:CheckEmoji('<emoji></emoji>')", "0"},
        {"chat:CheckEmoji('<emoji>13</emoji>')", "0"},
        {"chat:CheckEmoji('<emoji>4294967308</emoji>')", "0"},
        {"chat:getlinkinfo('<$%>a/b/c</$%>rest')", R"({"a", "b", "c", "rest"})"},
        {"chat:getlinkinfo('<$%>a//c</$%>')", R"({"a", "", "c", ""})"},
        {"chat:getlinkinfo('<$%>a/b</$%>')", "nil"},
        {"chat:Checklink('</$%>a/b/c<$%>')", "nil"},
        {"chat:CheckRedpacket('{%pack:77,5}Happy')", R"("77")"},
        {"chat:CheckRedpacket('{%pack:,5}')", "nil"},
        {"chat:CheckRedpacket(',{%pack:77,5}')", "nil"},
        {"chat:CheckRedpacket(':{%pack')", "nil"},
    });
    // The mini chat has its own packet check. Its return value doesn't matter here; what counts is
    // that broken marks leave no entry in `readlt`.
    for (const char* text : {"%pack", "{%pack:77,many}", "}{%pack:77,5", "{%pack,5}:"})
        MiniChatMgr::CheckRedpacket(text);
    EXPECT_TRUE(session->readlt.empty());
}

TEST_F(Chat, TheMiniChatSumsUpEachKindOfLine) {
    const auto panel = OpenMiniChat();
    // An empty name makes the sender "System", and so does the </s> mark even when a name is
    // given. {rabate} is stripped only from a line without a name; from Bea it stays as ordinary
    // text. A packet without a greeting has nothing to show in its place, so its raw mark remains.
    const struct {
        const char* name;
        const char* message;
        const char* shown;
    } cases[] = {
        {"Bea", "<emoji>12</emoji>", "[Bea](smile)"}, {"Bea", "<$%>a/b/c</$%>join", "[Bea]join"},
        {"", "{%pack:77,5}Happy", "[System]Happy"},   {"", "{%pack:77,5}", "[System]{%pack:77,5}"},
        {"Bea", "</s>news</s>", "[System]news"},      {"", "{rabate}sale", "[System]sale"},
        {"Bea", "{rabate}sale", "[Bea]{rabate}sale"},
    };
    for (const auto& [name, message, shown] : cases) {
        chat->Addminichat(Hold(ChatInfo{.name = name, .message = message}));
        EXPECT_EQ(panel->labels.Last()->text, shown);
    }
}

TEST_F(Chat, TheMiniChatFillsFromTheBottomAndShowsARepeatOnce) {
    const auto panel = OpenMiniChat();
    // The second line of pid 2 equals the one before it and is not shown again. The newest line
    // sits in the last label and the older one two labels above it.
    for (const int pid : {1, 2, 2})
        chat->Addminichat(Hold(ChatInfo{.pid = pid, .name = std::to_string(pid), .message = "hi"}));
    EXPECT_THAT(Texts(*panel), ElementsAre("", "[1]hi", "", "[2]hi"));
}

// A server may send a text of any length. The banner holds the glyphs near its window only, however long the text.
TEST_F(Chat, ABroadcastOfAMegabyteScrollsByInTheBannerAndTheChannels) {
    // The sentence has 22 characters, so the loop stops after 45,455 copies, at 1,000,010 bytes.
    std::string text;
    while (text.size() < 1'000'000) text += "Heroes march at dawn. ";
    Dispatch({"PBBroadcastResponse",
              fmt::format("infos {{content: '{}' channels: {}}}", text, int{ChannelType::CHAN_WORLD})});
    EXPECT_EQ(chat->GetChannel(ChannelType::CHAN_WORLD)->GetChats().Last()->message, text);

    const RollingInfo& banner = *windows.Find("RollingInfo")->Require<RollingInfo>();
    const Panel& view = *banner.label->FindPanel();
    const auto bannerPixels = [] { return CountPixels(DrawFrame(), IsColor(Color::white, 0.3F)); };
    // The steps add up, so the checks fall 3, 15 and 55 seconds after the broadcast. Each time
    // some text must be visible and the vertex count must stay small, while `info` still holds the
    // whole text.
    for (const float seconds : {3.0F, 12.0F, 40.0F}) {
        StepSeconds(seconds);
        EXPECT_GT(bannerPixels(), 50) << "after " << seconds << " s";
        EXPECT_LT(view.VertexCount(), 4'000U) << "after " << seconds << " s";
        EXPECT_EQ(banner.info, text);
    }
}

}  // namespace
}  // namespace lantern
