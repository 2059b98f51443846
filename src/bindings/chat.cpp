/*
 * Opens the chat to scripts: channels and their messages, sending, and the search for emojis,
 * links and red packets in a text. Sending goes through ChatManager or directly through
 * MessageSend, while the searches use the functions of the chat namespace. ChatManager and the
 * small chat panel each offer such searches, but with different results for the same markup.
 */
#include "features/chat/chat_manager.h"
#include "features/chat/markup.h"
#include "features/chat/mini_chat.h"
#include "net/send/message_send.h"
#include "platform/lua/binding.h"
#include "platform/lua/tables.h"
#include "platform/widgets/pictures/sprite_widget.h"

namespace lantern {
namespace {

using Text = const std::string&;
using Voice = const std::optional<std::string>&;

}  // namespace

SCRIPT_BINDINGS(Chat) {
    lua::Enum<ChannelType::Index>(state, "ChannelType");
    lua::Class<ChatInfo>(state, "ChatInfo").New<>();
    lua::Class<ChatChannel>(state, "ChatChannel")
        .Method("GetChats", lua::AsTable(&ChatChannel::GetChats))
        .Method("GetPrivatechats", lua::AsTable(&ChatChannel::GetPrivatechats));

    using Chat = ChatManager&;
    // Held in a variable because the loop at the end adds the voice methods to the same class. For
    // both ways of sending, a missing voice becomes an empty string.
    lua::Class<ChatManager> manager(state, "ChatManager");
    manager.Field("bubbleAtlas", &ChatManager::bubbleAtlas)
        .Method("SetAtlas", &ChatManager::SetAtlas)
        .Method("SendChat", [](Chat self, int chan, Text info, int target,
                               Voice sound) { self.SendChat(chan, info, target, sound.value_or("")); })
        .Method("SendLinlinkChat",
                [](Chat, int chan, Text info, int target, Voice sound) {
                    // Bypasses the ChatManager it is called on and hands the message straight to
                    // MessageSend.
                    MessageSend::Instance().SendChat(chan, info, target, sound.value_or(""));
                })
        .Method("Getprivateplayerdic", [](Chat self) { return lua::ToTable(self.privateplayerdic.Values()); })
        .Method("CheckEmoji",
                [](Chat, Text text) {
                    const auto emoji = chat::FindEmoji(text);
                    // 0 stands for a text without an emoji.
                    return emoji ? emoji->id : 0;
                })
        .Method("Checklink", [](Chat, Text text) { return chat::FindLink(text); })
        .Method("getlinkinfo", [](Chat, Text text) { return lua::ToTable(chat::FindLink(text)); })
        .Method("CheckRedpacket", [](Chat, Text text) { return chat::RedPacketId(text); });
    // The client records no voice, but scripts may ask it to.
    for (const char* name : {"BeginRecordSound", "EndRecordSound", "SendSound"}) manager.Method(name, [](Chat) {});
}

// The searches ignore the panel they are called on and look at the text alone. CheckRedpacket
// returns nothing here, whereas the method of that name on ChatManager returns the result of
// RedPacketId.
SCRIPT_BINDINGS(MiniChat) {
    using Panel = MiniChatMgr&;
    lua::Class<MiniChatMgr>(state, "MiniChatMgr")
        .Method("GetEmojiname",
                [](Panel, Text text) {
                    const auto emoji = chat::FindEmoji(text);
                    return emoji ? emoji->name : "";
                })
        .Method("GetLinkmessage",
                [](Panel, Text text) {
                    const auto link = chat::FindLink(text);
                    // Only the last part of the link is returned, and an empty optional when the
                    // text has no link.
                    return link ? std::optional(link->Last()) : std::nullopt;
                })
        .Method("GetRedpacket", [](Panel, Text text) { return chat::TextAfterRedPacket(text); })
        .Method("CheckRedpacket", [](Panel, Text text) { MiniChatMgr::CheckRedpacket(text); });
}

}  // namespace lantern
