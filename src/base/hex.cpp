/*
 * Turns bytes into hexadecimal text and back, refusing odd lengths before reading pairs.
 */
#include "base/hex.h"

#include <charconv>

#include <fmt/format.h>

namespace lantern {

std::string ToHex(std::string_view bytes) {
    std::string digits;
    for (const unsigned char byte : bytes) digits += fmt::format("{:02X}", byte);
    return digits;
}

std::optional<std::string> TryFromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !digits.empty(); digits.remove_prefix(2)) {
        unsigned char byte = 0;
        const char* end = digits.data() + 2;
        // Parsing stops at the first character that is no digit, so "4G" would otherwise pass as
        // 4.
        if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace lantern
