#include "platform/widgets/text/markup.h"

#include <charconv>

#include "base/utf8.h"

namespace lantern {
namespace {

constexpr std::string_view linkTag = "url=";

std::optional<Color> ParseColor(std::string_view tag) {
    if (tag.size() != 6 && tag.size() != 8) return {};
    uint32_t bits = 0;
    if (std::from_chars(tag.data(), tag.data() + tag.size(), bits, 16).ptr != tag.data() + tag.size()) return {};
    if (tag.size() == 6) bits = bits << 8 | 0xFF;
    return Color::FromVec4(Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0F);
}

class MarkupReader {
public:
    MarkedText Read(std::string_view text) && {
        while (!text.empty()) {
            const size_t end = text.starts_with('[') ? text.find(']') : std::string_view::npos;
            if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                const auto color = colors_.empty() ? std::nullopt : std::optional(colors_.back());
                marked_.characters.push_back({TakeCharacter(text), color, link_});
            }
        }
        return std::move(marked_);
    }

private:
    bool Apply(std::string_view tag) {
        if (const auto color = ParseColor(tag)) {
            colors_.push_back(*color);
        } else if (tag == "-") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with(linkTag)) {
            link_ = marked_.links.size();
            marked_.links.emplace_back(tag.substr(linkTag.size()));
        } else if (tag == "/url") {
            link_.reset();
        } else {
            return false;
        }
        return true;
    }

    MarkedText marked_;
    std::vector<Color> colors_;
    std::optional<size_t> link_;
};

}  // namespace

MarkedText ParseMarkup(std::string_view text) {
    return MarkupReader().Read(text);
}

MarkedText PlainText(std::string_view text) {
    MarkedText plain;
    while (!text.empty()) plain.characters.push_back({TakeCharacter(text)});
    return plain;
}

}  // namespace lantern
