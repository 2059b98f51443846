/*
 * Checks, escapes and opens web addresses, with libcurl for the escaping and SDL for the browser.
 */
#include "platform/device/web_address.h"

#include <SDL.h>
#include <curl/curl.h>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace lantern {

bool IsWebAddress(std::string_view text) {
    const std::string lower = ToLower(text);
    return (lower.starts_with("http://") || lower.starts_with("https://")) &&
           std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

std::string EscapeForAddress(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, which a
    // string_view need not end with a zero for.
    if (text.empty()) return "";
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    // "a/b c" becomes "a%2Fb%20c" and then "a/b%20c".
    return ReplaceAll(&Required(escaped, "the escaped address"), "%2F", "/");
}

void OpenInBrowser(const std::string& address) {
    if (!IsWebAddress(address)) throw Error("\"{}\" is not an http or https address", address);
    // The address reaches the desktop's opener as one argument, with no shell between.
    if (SDL_OpenURL(address.c_str()) != 0) throw Error("the browser cannot be opened: {}", SDL_GetError());
}

}  // namespace lantern
