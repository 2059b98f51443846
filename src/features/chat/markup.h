#pragma once

// The markup of chat lines and broadcasts. Other players write these texts, so a malformed one is simply plain text.

#include <optional>
#include <string>
#include <string_view>

#include "base/list.h"
#include "config/rows/social.h"

namespace lantern::chat {

/// Makes the mini chat show a line as the system's.
inline constexpr std::string_view systemMark = "</s>";
/// Marks a broadcast about a rebate, and is never shown.
inline constexpr std::string_view rebateMark = "{rabate}";

/// "<emoji>12</emoji>". Null without one, or for an id that the table lacks.
ConfigChatEmoji::Ptr FindEmoji(std::string_view text);

/// "<$%>a/b/c</$%>text": three parts or more, and last the text.
std::optional<List<std::string>> FindLink(std::string_view text);

// A red packet is "{%pack:id,count}text". An empty id or text counts as none.

struct RedPacket {
    std::string id;
    int count = 0;
};

std::optional<std::string> RedPacketId(std::string_view text);
std::optional<std::string> TextAfterRedPacket(std::string_view text);
/// Asks only that the ':', the ',' and the '}' come in order, and that the count is a number.
std::optional<RedPacket> ReadRedPacket(std::string_view text);

}  // namespace lantern::chat
