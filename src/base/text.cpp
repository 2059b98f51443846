/*
 * Text helpers that work byte by byte. Searching and splitting consume a local view from the front
 * and copy the pieces out, while `FillTextWith` makes a single pass over its template.
 */
#include "base/text.h"

#include <charconv>

namespace lantern {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // Still a view into the caller's characters, so it must not outlive them.
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator, even if empty: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. The search resumes
    // after each match and never looks into `to`: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes of multi-byte UTF-8 characters are outside this range and stay whole.
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string FillTextWith(std::string_view text, std::span<const std::string> values) {
    std::string filled;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [after, failure] = std::from_chars(at + 1, end, index);
            // Without digits directly followed by a closing brace, or with an index past the
            // values, the opening brace is copied as ordinary text: with two values, "{2}" stays
            // "{2}".
            if (failure == std::errc() && after != end && *after == '}' && index < values.size()) {
                filled += values[index];
                // Stops on the closing brace, which the loop's increment then skips. The inserted
                // value is not scanned again, so a value "{1}" comes out as it is.
                at = after;
                continue;
            }
        }
        filled += *at;
    }
    return filled;
}

}  // namespace lantern
