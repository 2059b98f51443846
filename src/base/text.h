#pragma once

// Texts are UTF-8 in `std::string`, which also holds raw bytes. Nothing here depends on the locale.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace lantern {

/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string FillTextWith(std::string_view text, std::span<const std::string> values);

/// Replaces "{0}", "{1}"... of a game text as plain text; other braces and the values themselves are left alone.
template <class... Values>
std::string FillText(std::string_view text, const Values&... values) {
    return FillTextWith(text, std::vector<std::string>{fmt::format("{}", values)...});
}

}  // namespace lantern
