/*
 * Puts server broadcasts and chat lines into the session's channels and the mini chat. A broadcast
 * also rolls across the screen and may announce a red packet. Chat lines are first filtered by the
 * senders the player has hidden, then added to their channel, and at last the channel is marked
 * unread unless the player is looking at it. Both paths skip channels whose `isscreen` is set.
 */
#include "base/text.h"
#include "core/change_game.h"
#include "data/red_points.h"
#include "data/scene_helpers.h"
#include "features/chat/chat_manager.h"
#include "features/chat/markup.h"
#include "features/chat/mini_chat.h"
#include "handlers/steps.h"
#include "model/red_enum.h"
#include "net/messages/chat.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

/// By `ChannelType`.
constexpr std::array channelRedPoints = {RedEnum::ChatWorldred, RedEnum::ChatServerred, RedEnum::ChatPrivatered,
                                         RedEnum::ChatGuildred, RedEnum::ChatSquadred,  RedEnum::ChatSystem,
                                         RedEnum::ChatAlliance};

/// Answers the text that follows the packet.
std::string AnnounceRedPacket(GameData& session, const std::string& content) {
    SideStep([&] {
        MiniChatMgr::CheckRedpacket(content);
        // The flag is cleared as it is read, so one setting of it creates one packet.
        if (std::exchange(session.IsredpacketFx, false)) Database::CreatRedPacket();
    });
    return chat::TextAfterRedPacket(content).value_or("");
}

void ReceiveBroadcastResponse(NetMessage& message) {
    if (IsChangeGame()) return;
    const auto push = message.To<PBBroadcastResponse>();
    if (Refused(*push)) return;
    const auto session = Session();
    for (const auto& broadcast : push->infos()) {
        const std::string& content = broadcast.content();
        // Rolled once per broadcast, however many channels it names. Text with the packet marker
        // is cut to what follows the packet, which may be empty.
        GUIManager::Instance().AddRollingText(Contains(content, "%pack") ? AnnounceRedPacket(*session, content)
                                                                         : content);
        for (const int number : broadcast.channels()) {
            const auto channel = session->chatManager->GetChannel(number);
            if (!channel || channel->isscreen) continue;
            // The channels get the full content, marker included, and the channel and the mini
            // chat share one line object.
            const auto line = Hold(ChatInfo{.message = content});
            channel->Add(line);
            session->chatManager->Addminichat(line);
        }
    }
}

void AddPrivateLine(ChatManager& chat, const Held<ChatInfo>& line) {
    // Asked before the partner is added, because the answer is needed again below: a new partner
    // becomes the current one, while a known one's line plays the sound.
    const bool known = chat.PrivateChannel()->Privatechatdic.Contains(line->pid);
    if (!known) {
        chat.AddPartner({.pid = line->pid, .name = line->name, .icon = line->icon, .frame = line->frame});
        chat.nowprivatpid = line->pid;
    }
    chat.PrivateChannel()->AddPrivate(line->pid, line);
    if (known) PlaySound("tinkle");
}

void MarkUnread(const ChatManager& chat, int channel) {
    // With the window open, its current channel needs no mark, and another one is marked in the
    // window as well. With it closed, a private line also lights the mini chat.
    if (const auto window = IfOpen("ChatUI")) {
        if (chat.nowChannel == channel) return;
        window.Call("SetChannelred", channel);
    } else if (channel == ChannelType::CHAN_PRIVATE) {
        Database::SetRedbool(RedEnum::MiniChat, true);
    }
    // The channel number is the index into the table, so the table's order must follow the channel
    // types.
    Database::SetRedbool(At(channelRedPoints, channel), true);
}

void ReceiveChatResponse(NetMessage& message) {
    const auto answer = message.To<PBSendChatResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    const auto chat = session->chatManager;
    const auto channel = chat->GetChannel(answer->channel());
    if (!channel || channel->isscreen) return;

    const auto lines = RecordsFrom<ChatInfo>(answer->chats()).Where([&](const auto& line) {
        return !session->disshowId.Contains(line->pid);
    });
    // If every line came from hidden senders, the channel is not marked unread. An answer that
    // held no lines at all goes on and marks it.
    if (lines.empty() && !answer->chats().empty()) return;
    for (const auto& line : lines) {
        channel->type == ChannelType::CHAN_PRIVATE ? AddPrivateLine(*chat, line) : channel->Add(line);
        chat->Addminichat(line);
    }
    MarkUnread(*chat, answer->channel());
}

const HandlerTable handlers = {
    HANDLER(PBBroadcastResponse, ReceiveBroadcastResponse),
    HANDLER(PBSendChatResponse, ReceiveChatResponse),
};

}  // namespace
}  // namespace lantern
