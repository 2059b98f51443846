/*
 * Reads a text once from left to right. Tags change the colour or link in force, and each
 * remaining character stores the numbers of both. Colours nest on a stack, while a new link simply
 * replaces the last.
 */
#include "platform/widgets/text/markup.h"

#include <charconv>

#include "base/utf8.h"

namespace lantern {
namespace {

constexpr std::string_view linkTag = "url=";

std::optional<Color> ParseColor(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return {};
    uint32_t bits = 0;
    // All digits must be read, so "12345G" is no colour.
    if (std::from_chars(tag.data(), tag.data() + tag.size(), bits, 16).ptr != tag.data() + tag.size()) return {};
    // Six digits are opaque: FF8000 becomes FF8000FF.
    if (tag.size() == 6) bits = bits << 8 | 0xFF;
    return Color::FromVec4(Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0F);
}

class MarkupReader {
public:
    MarkedText Read(std::string_view text) && {
        while (!text.empty()) {
            const size_t end = text.starts_with('[') ? text.find(']') : std::string_view::npos;
            // A refused tag gives up only its "[" as text, so in "[a[-]" the inner "[-]" still
            // counts.
            if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                marked_.characters.push_back({TakeCharacter(text), colors_.empty() ? 0 : colors_.back(), link_});
            }
        }
        marked_.characters.shrink_to_fit();
        return std::move(marked_);
    }

private:
    bool Apply(std::string_view tag) {
        if (const auto color = ParseColor(tag)) {
            marked_.colors.push_back(*color);
            // Taken after the push, so places count from 1 and 0 stays free for none.
            colors_.push_back(static_cast<uint32_t>(marked_.colors.size()));
        } else if (tag == "-") {
            // With no colour open, the tag still vanishes from the text.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with(linkTag)) {
            marked_.links.emplace_back(tag.substr(linkTag.size()));
            link_ = static_cast<uint32_t>(marked_.links.size());
        } else if (tag == "/url") {
            link_ = 0;
        } else {
            return false;
        }
        return true;
    }

    MarkedText marked_;
    /// The colours in force, as places in `marked_.colors`.
    std::vector<uint32_t> colors_;
    uint32_t link_ = 0;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

MarkedText PlainText(std::string_view text) {
    MarkedText plain;
    while (!text.empty()) plain.characters.push_back({TakeCharacter(text)});
    plain.characters.shrink_to_fit();
    return plain;
}

}  // namespace lantern
