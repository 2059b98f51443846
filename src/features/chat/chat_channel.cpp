/*
 * Unpacks chat lines from the server's messages and keeps the latest of each channel and private
 * conversation. `ChatInfo::From` builds a line, and `Add` or `AddPrivate` then stores it. Both
 * hand the new line to the chat window, if that is open, before they drop the oldest one beyond
 * the limit.
 */
#include "features/chat/chat_channel.h"

#include "config/id_range.h"
#include "config/rows/global.h"
#include "features/common/server_time.h"
#include "net/messages/chat.pb.h"
#include "platform/lua/tables.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

/// The row of `ConfigGlobal` with the minutes of silence after which a line shows its time.
constexpr int silenceMinutes = 15005;

// The `count` bits of `word` from bit `first` up, counted from the lowest: `Bits(0x00050002, 16,
// 15)` is 5.
constexpr int Bits(int word, int first, int count) {
    return word >> first & ((1 << count) - 1);
}

// Removing one line is enough, as each caller has just added one: the 51st line pushes out the
// first.
void DropOldestIfFull(ChatLines lines) {
    if (lines.Count() <= ChatChannel::linesKept) return;
    lines.RemoveAt(0);
    IfOpen("ChatUI").Call("Delinfobj");
}

}  // namespace

// `icon` packs two numbers and `flag` three. The fields stop at bit 30, which leaves out the sign
// bit, and the `IDMIN_` bases turn the small numbers into item ids.
Held<ChatInfo> ChatInfo::From(const protobuf::PBChatInfo& line) {
    return Hold(ChatInfo{.pid = line.pid(),
                         .name = line.name(),
                         .icon = IDMIN_HERO + Bits(line.icon(), 16, 15),
                         .frame = IDMIN_FRAME + Bits(line.icon(), 0, 16),
                         .type = Bits(line.flag(), 24, 7),
                         .level = Bits(line.flag(), 16, 8),
                         .bubble = IDMIN_BUBBLE + Bits(line.flag(), 0, 16),
                         .message = line.message(),
                         .sound = line.sound()});
}

ChatChannel::ChatChannel(int channel) : type(channel) {
    using enum ChannelType::Index;
    autoPlay = type == CHAN_PRIVATE || type == CHAN_GUILD || type == CHAN_SQUAD;
}

void ChatChannel::Add(const Held<ChatInfo>& ci) {
    ChatInfo& line = *ci;
    const int64_t now = CommonFunManager::GetSynNowTime();
    // The silence is measured from the previous line, not from the last one with a time, so a
    // steady talk shows no further times.
    if (now - agotime > GlobalParam(silenceMinutes) * minuteMs) line.sendtime = now;
    agotime = now;
    chatList.Add(ci);
    const ChatLines lines = chatList;
    if (const auto window = IfOpen("ChatUI")) window.Call("RefreshChatinfo", type, lua::ToTable(ChatLines{ci}));
    DropOldestIfFull(lines);
}

void ChatChannel::AddPrivate(int target, const Held<ChatInfo>& ci) {
    ChatLines lines = Privatechatdic.ValueOr(target);
    lines.Add(ci);
    if (const auto window = IfOpen("ChatUI")) window.Call("RefreshPrivate", type, lua::ToTable(ChatLines{ci}), target);
    DropOldestIfFull(lines);
}

std::optional<ChatLines> ChatChannel::GetPrivatechats(int key) const {
    const ChatLines* lines = Privatechatdic.Find(key);
    // Lets the caller tell a missing conversation from an empty one.
    return lines ? std::optional(*lines) : std::nullopt;
}

}  // namespace lantern
