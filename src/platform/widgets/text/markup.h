#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace lantern {

/// Small, since a text that a server sends may hold a million of them.
struct MarkedCharacter {
    char32_t code = 0;
    /// 0 or a place in `MarkedText::colors` counted from 1; a colour takes the place of the label's.
    uint32_t color = 0;
    /// 0 or a place in `MarkedText::links` counted from 1.
    uint32_t link = 0;
};

struct MarkedText {
    std::vector<MarkedCharacter> characters;
    std::vector<Color> colors;
    std::vector<std::string> links;

    const Color* ColorOf(const MarkedCharacter& character) const {
        return character.color == 0 ? nullptr : &colors[character.color - 1];
    }
    const std::string* LinkOf(const MarkedCharacter& character) const {
        return character.link == 0 ? nullptr : &links[character.link - 1];
    }
};

/// "[RRGGBB]" or "[RRGGBBAA]" begins a colour and "[-]" goes back to the one before. "[url=target]" begins a link and
/// "[/url]" ends it. Anything else in brackets is text.
MarkedText ParseMarkup(std::string_view text);
MarkedText PlainText(std::string_view text);

}  // namespace lantern
