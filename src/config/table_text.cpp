/*
 * Turns the raw bytes of a table file into UTF-8 text and hands that out line by line. `Scrambled`
 * undoes the XOR first, since byte-order marks can be recognised only in the plain bytes.
 * `DecodeText` then picks the encoding by its mark; text without a wide mark is taken as UTF-8 and
 * rebuilt only if it proves malformed. `LineReader` keeps a view of the text, which must outlive
 * it.
 */
#include "config/table_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "base/error.h"
#include "base/utf8.h"

namespace lantern {
namespace {

using namespace std::string_view_literals;

/// An encoding whose units are as wide as its byte-order mark.
struct WideEncoding {
    std::string_view mark;
    bool bigEndian;
};

// UTF-32 comes first, since its little-endian mark begins like that of UTF-16.
constexpr std::array wideEncodings{
    WideEncoding{"\xFF\xFE\0\0"sv, false},
    WideEncoding{"\0\0\xFE\xFF"sv, true},
    WideEncoding{"\xFF\xFE"sv, false},
    WideEncoding{"\xFE\xFF"sv, true},
};
constexpr std::string_view utf8Mark = "\xEF\xBB\xBF";

constexpr char32_t firstHighSurrogate = 0xD800;
constexpr char32_t firstLowSurrogate = 0xDC00;
constexpr char32_t surrogateCount = 0x400;
constexpr char32_t firstPairedCharacter = 0x10000;

char32_t TakeUnit(std::string_view& bytes, const WideEncoding& encoding) {
    const size_t width = encoding.mark.size();
    const std::string_view unitBytes = bytes.substr(0, width);
    // A cut-off unit at the end is consumed as well, so the loop in `DecodeWide` comes to an end.
    bytes.remove_prefix(unitBytes.size());
    if (unitBytes.size() < width) return replacementCharacter;

    char32_t unit = 0;
    for (size_t i = 0; i < width; ++i) {
        // The most significant byte goes in first. The little-endian bytes 41 00 are read from
        // index 1, then 0, and give 0x0041. Without the cast, bytes from 0x80 up could be
        // sign-extended and spoil the higher bits.
        unit = unit << 8 | static_cast<unsigned char>(unitBytes[encoding.bigEndian ? i : width - 1 - i]);
    }
    return unit;
}

char32_t TakeWideCharacter(std::string_view& bytes, const WideEncoding& encoding) {
    const char32_t unit = TakeUnit(bytes, encoding);
    const char32_t high = unit - firstHighSurrogate;
    // The subtraction is unsigned, so units below 0xD800 wrap to huge values and one comparison
    // checks both ends of the range. UTF-32 has no pairs and leaves here with its unit.
    if (encoding.mark.size() != sizeof(char16_t) || high >= surrogateCount) return unit;

    // Reads ahead on a copy: when no low surrogate follows, only the high one is consumed and the
    // next unit is decoded on its own.
    std::string_view afterPair = bytes;
    const char32_t low = TakeUnit(afterPair, encoding) - firstLowSurrogate;
    if (low >= surrogateCount) return replacementCharacter;
    bytes = afterPair;
    // D83D DE00 gives high 0x3D and low 0x200, hence 0x10000 + 0xF400 + 0x200 = U+1F600.
    return firstPairedCharacter + high * surrogateCount + low;
}

std::string DecodeWide(std::string_view bytes, const WideEncoding& encoding) {
    std::string text;
    while (!bytes.empty()) AppendCharacter(text, TakeWideCharacter(bytes, encoding));
    return text;
}

/// Takes the character beyond ASCII that begins `text` when it is well-formed. The range of its second byte, which
/// depends on the first, rules out overlong forms, surrogates and values beyond U+10FFFF.
bool TakeWellFormed(std::string_view& text) {
    // Bytes beyond the end read as 0, which is no continuation byte, so a sequence cut off by the
    // end of the text fails the checks below.
    const auto byte = [&](size_t i) -> unsigned { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const unsigned lead = byte(0);
    size_t length = 2;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead < 0xC2 || lead > 0xDF) {
        // Continuation bytes without a lead, 0xC0 and 0xC1, which could only begin overlong forms,
        // and bytes above 0xF4 end here.
        return false;
    }
    if (byte(1) < low || byte(1) > high) return false;
    for (size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return false;
    }
    text.remove_prefix(length);
    return true;
}

/// Passes over ASCII a word at a time, since most of a table's text is ASCII.
bool MayBeMalformed(std::string_view text) {
    constexpr uint64_t highBits = 0x8080808080808080;
    while (!text.empty()) {
        // With fewer than eight bytes left the word keeps its high bits set, which sends the rest
        // through the single-byte branches. `memcpy` reads the word at any alignment.
        uint64_t word = highBits;
        if (text.size() >= sizeof word) std::memcpy(&word, text.data(), sizeof word);
        if ((word & highBits) == 0) {
            text.remove_prefix(sizeof word);
        } else if (static_cast<unsigned char>(text.front()) < 0x80) {
            text.remove_prefix(1);
        } else if (!TakeWellFormed(text)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Scrambled(std::string bytes, std::string_view key) {
    // An empty key would also keep the loop below from advancing.
    if (key.empty()) throw Error("the table key is empty");
    for (size_t start = 0; start < bytes.size(); start += key.size()) {
        char* const block = bytes.data() + start;
        // The last block may be shorter than the key: ten bytes under a four-byte key are done as
        // 4, 4 and 2.
        std::transform(block, block + std::min(key.size(), bytes.size() - start), key.data(), block, std::bit_xor());
    }
    return bytes;
}

std::string DecodeText(std::string bytes) {
    for (const WideEncoding& encoding : wideEncodings) {
        if (bytes.starts_with(encoding.mark)) {
            return DecodeWide(std::string_view(bytes).substr(encoding.mark.size()), encoding);
        }
    }
    if (bytes.starts_with(utf8Mark)) bytes.erase(0, utf8Mark.size());
    // Well-formed text, the usual case, is returned without the detour through code points.
    if (MayBeMalformed(bytes)) return EncodeUtf8(DecodeUtf8(bytes));
    return bytes;
}

LineReader::LineReader(std::string_view text) : text_(text), nextReturn_(text.find('\r')), nextFeed_(text.find('\n')) {}

std::optional<std::string_view> LineReader::Next() {
    // A line break at the very end starts no further line: "a\n" gives one line, while "a\n\nb"
    // gives three, the second empty.
    if (position_ >= text_.size()) return std::nullopt;
    // A place already passed is searched anew. `npos` is greater than any position, so a kind of
    // break that has run out is not searched for again.
    if (nextReturn_ < position_) nextReturn_ = text_.find('\r', position_);
    if (nextFeed_ < position_) nextFeed_ = text_.find('\n', position_);

    const size_t end = std::min(std::min(nextReturn_, nextFeed_), text_.size());
    const std::string_view line = text_.substr(position_, end - position_);
    // CR LF counts as one break: in "a\r\nb" the line ends at 1 and the next begins at 3. A last
    // line without a break leaves the position beyond the end.
    position_ = end + (end == nextReturn_ && end + 1 == nextFeed_ ? 2 : 1);
    ++number_;
    return line;
}

}  // namespace lantern
