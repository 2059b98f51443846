#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace lantern {

struct MarkedCharacter {
    char32_t code = 0;
    /// Takes the place of the label's colour.
    std::optional<Color> color;
    /// A place in `MarkedText::links`.
    std::optional<size_t> link;
};

struct MarkedText {
    std::vector<MarkedCharacter> characters;
    std::vector<std::string> links;
};

/// "[RRGGBB]" or "[RRGGBBAA]" begins a colour and "[-]" goes back to the one before. "[url=target]" begins a link and
/// "[/url]" ends it. Anything else in brackets is text.
MarkedText ParseMarkup(std::string_view text);
MarkedText PlainText(std::string_view text);

}  // namespace lantern
