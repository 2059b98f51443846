#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "base/error.h"
#include "base/text.h"

namespace lantern {

/// The whole text as a decimal number, whatever the locale. White space around it and one sign are allowed; anything
/// else, or a number that does not fit, gives nothing.
template <class Number = int>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// As `TryParse`, but throws.
template <class Number = int>
Number Parse(std::string_view text) {
    if (const auto number = TryParse<Number>(text)) return *number;
    throw Error("\"{}\" is not a number of the kind needed", text);
}

}  // namespace lantern
