#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// Two upper-case digits per byte.
std::string ToHex(std::string_view bytes);
/// Nothing unless the whole text is pairs of hexadecimal digits.
std::optional<std::string> TryFromHex(std::string_view digits);

}  // namespace lantern
