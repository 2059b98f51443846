/*
 * Reads the emoji, links and red packets that are written into chat texts. Each reader cuts out a
 * stretch with `Between` or `After`, then parses, splits or copies it. A missing mark leads to a
 * null or empty result and not to an error. Nothing is kept between calls.
 */
#include "features/chat/markup.h"

#include "base/parse.h"
#include "base/text.h"

namespace lantern::chat {
namespace {

constexpr size_t fewestLinkParts = 3;

/// What lies between the first `open` and the first `close`; nothing when one is missing or they are the wrong way
/// round.
std::optional<std::string_view> Between(std::string_view text, std::string_view open, std::string_view close) {
    const size_t opening = text.find(open);
    const size_t end = text.find(close);
    // Only the first `close` in the whole text counts, even when it stands before `open`: for ":"
    // and ",", "a,b:c,d" gives nothing, while "{%pack:7,20}hi" gives "7".
    if (opening == text.npos || end == text.npos || end < opening + open.size()) return std::nullopt;
    return text.substr(0, end).substr(opening + open.size());
}

std::string_view After(std::string_view text, std::string_view mark) {
    const size_t found = text.find(mark);
    return found == text.npos ? "" : text.substr(found + mark.size());
}

bool IsRedPacket(std::string_view text) {
    // The whole stretch up to the first ':' must match, but other text may stand before the '{'.
    return Between(text, "{", ":") == "%pack";
}

std::optional<std::string> UnlessEmpty(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional(std::string(text));
}

}  // namespace

ConfigChatEmoji::Ptr FindEmoji(std::string_view text) {
    const auto id = TryParse(Between(text, "<emoji>", "</emoji>").value_or(""));
    return id ? ConfigChatEmoji::Find(*id) : nullptr;
}

std::optional<List<std::string>> FindLink(std::string_view text) {
    List parts(Split(Between(text, "<$%>", "</$%>").value_or(""), '/'));
    // Counted before the trailing text is added, so "a/b" is refused and a link that is found has
    // at least four entries.
    if (parts.size() < fewestLinkParts) return std::nullopt;
    parts.Add(std::string(After(text, "</$%>")));
    return parts;
}

std::optional<std::string> RedPacketId(std::string_view text) {
    return IsRedPacket(text) ? UnlessEmpty(Between(text, ":", ",").value_or("")) : std::nullopt;
}

std::optional<std::string> TextAfterRedPacket(std::string_view text) {
    return IsRedPacket(text) ? UnlessEmpty(After(text, "}")) : std::nullopt;
}

std::optional<RedPacket> ReadRedPacket(std::string_view text) {
    const auto id = Between(text, ":", ",");
    // For "{%pack:7,20}hi" the count is 20 and the id "7".
    const auto count = TryParse(Between(text, ",", "}").value_or(""));
    if (!id || !count) return std::nullopt;
    return RedPacket{std::string(*id), *count};
}

}  // namespace lantern::chat
