#pragma once

#include <string>
#include <string_view>

namespace lantern {

inline constexpr char32_t replacementCharacter = 0xFFFD;

/// Takes the first character off `text`, which must not be empty. A malformed byte gives `replacementCharacter`.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The length in UTF-16 units, which is how the game's rules count the length of a text.
int Utf16Length(std::string_view text);

}  // namespace lantern
