#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The bytes that pairs of hexadecimal digits spell.
inline std::string FromHex(std::string_view digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(digits.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

}  // namespace lantern
