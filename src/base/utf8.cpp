/*
 * Converts between UTF-8 and code points. Everything that reads goes through `TakeCharacter` and
 * everything that writes through `AppendCharacter`, so both directions turn invalid input into
 * `replacementCharacter` instead of failing.
 */
#include "base/utf8.h"

#include <array>
#include <bit>

namespace lantern {
namespace {

/// By the number of continuation bytes.
constexpr std::array<char32_t, 4> smallestCharacter{0, 0x80, 0x800, 0x10000};

// Surrogates, 0xD800 to 0xDFFF, are halves of UTF-16 pairs and no characters of their own.
bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

}  // namespace

// On malformed input only the lead byte is consumed, so decoding goes on at the very next byte and
// callers' loops still come to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the sequence's length: 0xE2 has three, so two bytes follow. A
    // stray continuation byte such as 0x82 has one, which gives 0 and is refused below.
    const size_t following = std::countl_one(lead) - 1;
    if (following < 1 || following > 3 || following > text.size()) return replacementCharacter;
    // Keeps the payload bits of the lead. For E2 82 AC this is 2, then 0x82 and finally 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return replacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: C0 80 would decode to 0, which is below the 0x80 that two bytes must
    // reach.
    if (character < smallestCharacter[following] || !IsCharacter(character)) return replacementCharacter;
    text.remove_prefix(following);
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    if (!IsCharacter(character)) character = replacementCharacter;
    int following = 3;
    while (character < smallestCharacter[following]) --following;
    // The cast below keeps the low byte: for two following bytes 0xFF80 becomes 0x3FE0, which
    // leaves the mark 0xE0.
    const unsigned leadMark = following == 0 ? 0 : 0xFF80 >> following;
    text += static_cast<char>(leadMark | character >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += TakeCharacter(text) > 0xFFFF ? 2 : 1;
    // Characters above 0xFFFF take a surrogate pair in UTF-16.
    return length;
}

}  // namespace lantern
