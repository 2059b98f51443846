/*
 * Checks the steps that turn a table file's bytes into values: scrambling with a key, decoding to
 * UTF-8, cutting into lines, and parsing integer and float cells. Fixed examples pin the rules,
 * while line cutting and decoding are also compared with a slower, simpler way over many generated
 * texts. Cells that do not parse give an empty optional, not a partial number.
 */
#include "config/table_text.h"

#include <gmock/gmock.h>

#include "base/utf8.h"
#include "config/table_layout.h"

namespace lantern {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// An empty line is still a value, so the loop stops at the end of the text alone. The results are
// views, and the text has to outlive them.
std::vector<std::string_view> LinesOf(std::string_view text) {
    LineReader reader(text);
    std::vector<std::string_view> lines;
    while (const auto line = reader.Next()) lines.push_back(*line);
    return lines;
}

// Each byte is combined with the key byte by exclusive or: 0x61 with 1, 0 and 2 gives 0x60, 0x61
// and 0x63, and then the key starts again. A key longer than the text is used in part.
TEST(TableText, TheKeyRepeatsOverTheBytes) {
    EXPECT_EQ(Scrambled("aaaaaaa", "\x01\0\x02"s), "`ac`ac`");
    EXPECT_EQ(Scrambled("a", "\x01\x02"), "`");
}

TEST(TableText, LineEndingsMayBeMixed) {
    // A \r\n is one ending but \n\r is two, so two empty lines stand between c and d. An ending at
    // the very end opens no further line.
    EXPECT_THAT(LinesOf("a\rb\nc\r\n\n\rd"), ElementsAre("a", "b", "c", "", "", "d"));
    EXPECT_THAT(LinesOf("a\r\n"), ElementsAre("a"));
    EXPECT_THAT(LinesOf(""), ElementsAre());
}

/// The lines of a text, cut one character at a time.
std::vector<std::string> LinesCutByHand(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        lines.push_back(std::exchange(line, ""));
        // Steps over the \n of a \r\n pair, which would otherwise count as a second, empty line.
        if (text.substr(i).starts_with("\r\n")) ++i;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST(TableText, EveryMixOfLineEndingsCutsAsOneCutByHand) {
    const std::string_view alphabet = "a\r\n\t";
    for (size_t length = 0; length <= 7; ++length) {
        std::string text(length, alphabet[0]);
        for (;;) {
            EXPECT_THAT(LinesOf(text), testing::ElementsAreArray(LinesCutByHand(text))) << testing::PrintToString(text);
            // Counts up like an odometer with the first character turning fastest: aa, \ra, \na,
            // \ta, a\r. Characters at the last letter return to the first and carry; when all of
            // them carry, the length is done. Lengths 0 to 7 make 21845 texts.
            size_t i = 0;
            for (; i < length && text[i] == alphabet.back(); ++i) text[i] = alphabet[0];
            if (i == length) break;
            text[i] = alphabet[alphabet.find(text[i]) + 1];
        }
    }
}

// Text that is all ASCII is passed over a word at a time; wherever another character stands, it decodes as one
// decoded by itself.
TEST(TableText, ACharacterBeyondAsciiDecodesAlikeWhereverItStands) {
    const std::string characters[] = {
        "\xFF",
        "\x80",
        "\xC1\xBF",
        "\xC2\x80",
        "\xDF\xBF",
        "\xC3\xA9",
        "\xE5\xBD",
        "\xE5\xBD\x41",
        "\xE0\x9F\xBF",
        "\xE0\xA0\x80",
        "\xE7\x81\xAF",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xEE\x80\x80",
        "\xEF\xBF\xBD",
        "\xEF\xBF\xBF",
        "\xF0\x8F\xBF\xBF",
        "\xF0\x90\x80\x80",
        "\xF0\x9F\x8F",
        "\xF0\x9F\x8F\xAE",
        "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF5\x80\x80\x80",
        "\xF8\x88\x80\x80\x80",
    };
    for (const std::string& character : characters) {
        // Up to 17 letters in front move the character across each offset of an eight-byte word,
        // and across word borders; the letters behind leave it at the end or before a part or
        // whole word.
        for (size_t before = 0; before <= 17; ++before) {
            for (const size_t after : {0, 3, 8, 9}) {
                const std::string text = std::string(before, 'a') + character + std::string(after, 'b');
                EXPECT_EQ(DecodeText(text), EncodeUtf8(DecodeUtf8(text))) << testing::PrintToString(text);
            }
        }
    }
}

TEST(TableText, MalformedTextBecomesReplacementCharacters) {
    // A broken character must not swallow the tab after it, or two cells would become one. Texts
    // with zero bytes need the s suffix to keep their full length.
    const std::pair<std::string, std::string> cases[] = {
        {"a\xFF\tb", "a\uFFFD\tb"},
        {"a\xE5\tb", "a\uFFFD\tb"},
        {"\xFF\xFE\x00\xD8z\0"s, "\uFFFDz"},  // half a surrogate pair
        {"\xFE\xFF\xDC\x00\0z"s, "\uFFFDz"},
        {"\xFF\xFEz\0y"s, "z\uFFFD"},  // half a unit
        {"\0\0\xFE\xFF\x7F\0\0\0"s, "\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DecodeText(bytes), text);
}

TEST(TableText, IntegersParseWholeOrNotAtAll) {
    const std::pair<std::string, int> numbers[] = {{" 12 ", 12}, {"+5", 5}, {"-7", -7}, {"-2147483648", INT32_MIN}};
    for (const auto& [cell, number] : numbers) EXPECT_EQ(ParseIntCell(cell), number);
    // Commas are refused here, unlike in floats, and 2147483648, one past the largest int, is
    // refused instead of wrapping.
    for (const char* cell : {"1.5", "1,000", "0x10", "abc", "", "2147483648", "-", "+-1", "1 2"}) {
        EXPECT_EQ(ParseIntCell(cell), std::nullopt) << cell;
    }
}

TEST(TableText, FloatsUseThePointAndMayGroupDigitsWithCommas) {
    // Commas before the point are dropped, not read as decimal commas, so 6,5 is 65. A leading
    // comma, or one in the fraction or exponent, is refused, as is 1e99, which no float can hold.
    const std::pair<std::string, float> numbers[] = {{"6.5", 6.5f}, {" -1,234.5 ", -1234.5f}, {"6,5", 65.f},
                                                     {"+.5", .5f},  {"1e3", 1000.f},          {"2.", 2.f}};
    for (const auto& [cell, number] : numbers) EXPECT_EQ(ParseFloatCell(cell), number);
    for (const char* cell : {"", ",5", "1.2,5", "1e1,0", "nan", "inf", "1e99", "0x1p3", "6.5f"}) {
        EXPECT_EQ(ParseFloatCell(cell), std::nullopt) << cell;
    }
}

}  // namespace
}  // namespace lantern
