#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// What a red-packet line, "{%pack:...}" and a greeting, says after its mark. Nothing when it says nothing, and for
/// any other line.
inline std::optional<std::string> GetRedpacket(std::string_view text) {
    const size_t end = text.find('}');
    if (!text.starts_with("{%pack:") || end >= text.size() - 1) return std::nullopt;
    return std::string(text.substr(end + 1));
}

}  // namespace lantern
