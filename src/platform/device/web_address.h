#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// Whether the text starts with "http://" or "https://" and holds no control character.
bool IsWebAddress(std::string_view text);

/// Percent-encodes a file's path or a query's value for use in an address. '/' stays.
std::string EscapeForAddress(std::string_view text);

/// Shows the page in the user's browser. Throws for anything but a web address.
void OpenInBrowser(const std::string& address);

}  // namespace lantern
