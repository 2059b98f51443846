/*
 * Breaks a text into lines and gives each placed character a cell, with the first line's top at
 * height 0 and later lines below. The constructor stops when the text or the room ends, so fewer
 * cells than characters means a cut. `Align` then moves the cells in place, and a second call
 * would move them again. The searches rely on lines that hold consecutive ranges of cells.
 */
#include "platform/widgets/text/text_layout.h"

#include <algorithm>

namespace lantern {
namespace {

/// Sums of advances are not exact, and a text must fit the width that it was measured to have.
constexpr float tolerance = 0.01F;
constexpr char32_t firstWideCharacter = 0x2E80;
constexpr std::u32string_view closingMarks = U"，。、；：！？）》」』】”’…％,.;:!?)]%";
constexpr std::u32string_view openingMarks = U"（《「『【“‘([";

bool IsBlank(char32_t character) {
    return character <= U' ';
}

// The marks are checked first, so none that closes starts a line, even after a wide character. A
// break comes after a blank, not before it.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (closingMarks.find(after) != closingMarks.npos || openingMarks.find(before) != openingMarks.npos) return false;
    return IsBlank(before) || before >= firstWideCharacter || after >= firstWideCharacter;
}

// A tab is as wide as a space; other control characters have no width but still get a cell.
float AdvanceOf(char32_t character, Font& font, const TextRules& rules) {
    if (character == U'\t') character = U' ';
    return character < U' ' ? 0 : font.Advance(character, rules.style) * rules.fontSize;
}

/// Where the line that starts at `begin` ends. It holds at least one character, and the blanks at its end may
/// overhang. The last line that has room is filled to the brim.
size_t LineEnd(std::span<const MarkedCharacter> text, size_t begin, Font& font, const TextRules& rules, bool isLast) {
    float pen = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < text.size(); ++i) {
        const char32_t character = text[i].code;
        if (character == U'\n') return i + 1;
        if (i > begin && MayBreakBetween(text[i - 1].code, character)) lastBreak = i;
        pen += AdvanceOf(character, font, rules);
        // With room 50 and advances of 10, "ab cdefg" overflows at "e". The line ends after the
        // blank, or as "ab cd" if it is the last. Sparing the first character keeps the
        // constructor moving on.
        if (i > begin && !IsBlank(character) && pen > rules.room.x + tolerance) {
            return lastBreak > begin && !isLast ? lastBreak : i;
        }
        pen += rules.spacing.x;
    }
    return text.size();
}

}  // namespace

TextLayout::TextLayout(std::span<const MarkedCharacter> text, Font& font, const TextRules& rules)
    : fontSize_(rules.fontSize), lineStep_(rules.fontSize + rules.spacing.y) {
    cells_.reserve(text.size());
    // Runs once even for an empty text, so the caret has a line to stand in.
    for (bool more = true; more;) {
        Line line{.begin = cells_.size(), .top = -lineStep_ * static_cast<float>(lines_.size())};
        // Asks whether another line would overflow. With size and step 20 and room 50, the first
        // line finds 40 and goes on; the second finds 60 and is the last.
        const bool isLast =
            LineCount() + 1 == rules.maxLines || lineStep_ + fontSize_ - line.top > rules.room.y + tolerance;
        line.end = LineEnd(text, line.begin, font, rules, isLast);

        float pen = 0;
        for (const MarkedCharacter& character : text.subspan(line.begin, line.end - line.begin)) {
            const float right = pen + AdvanceOf(character.code, font, rules);
            cells_.push_back({{pen, line.top - fontSize_}, {right, line.top}});
            // Blanks at a line's end do not widen it, except at the end of the text.
            if (!IsBlank(character.code) || line.end == text.size()) line.width = right;
            pen = right + rules.spacing.x;
        }
        // After a final newline comes one empty line. The first condition keeps that line from
        // seeing the same newline again and going on forever.
        const bool endsParagraph = line.end > line.begin && text[line.end - 1].code == U'\n';
        line.wrapped = !endsParagraph && line.end < text.size();
        more = !isLast && (endsParagraph || line.wrapped);
        size_ = glm::max(size_, Vec2(line.width, fontSize_ - line.top));
        lines_.push_back(line);
    }
}

void TextLayout::Align(TextAlignment alignment, float width) {
    for (Line& line : lines_) {
        const float spare = width - line.width;
        if (alignment == TextAlignment::Center) line.indent = std::round(spare / 2);
        if (alignment == TextAlignment::Right) line.indent = std::round(spare);

        const std::span cells(cells_.data() + line.begin, line.end - line.begin);
        // Counted before the cells move. Three characters have two gaps, so 10 to spare shifts
        // them by 0, 5 and 10.
        const auto gaps = std::ranges::count_if(cells, [&](const Area& cell) { return cell.high.x < line.width; });
        const bool stretched = alignment == TextAlignment::Justified && line.wrapped && gaps > 0;
        float shift = line.indent;
        for (Area& cell : cells) {
            cell = cell.Moved({shift, 0});
            if (stretched) shift += spare / static_cast<float>(gaps);
        }
    }
}

// Lines go down the page, each below the one before.
std::pair<size_t, size_t> TextLayout::CellsBetween(float bottom, float top) const {
    // Skips lines wholly above the band; the next search stops at the first one wholly below it.
    const auto first =
        std::ranges::partition_point(lines_, [&](const Line& line) { return line.top - fontSize_ > top; });
    const auto end = std::partition_point(first, lines_.end(), [&](const Line& line) { return line.top >= bottom; });
    if (first == end) return {0, 0};
    return {first->begin, std::prev(end)->end};
}

Area TextLayout::Caret(size_t index) const {
    if (index < cells_.size()) return {cells_[index].low, {cells_[index].low.x, cells_[index].high.y}};
    if (lines_.empty()) return {};
    const Line& last = lines_.back();
    // An empty last line has no cell to follow, so its indent places the caret.
    const float x = last.end > last.begin ? cells_.back().high.x : last.indent;
    return {{x, last.top - fontSize_}, {x, last.top}};
}

size_t TextLayout::IndexAt(Vec2 point) const {
    for (const Line& line : lines_) {
        const bool isLast = &line == &lines_.back();
        if (point.y < line.top - fontSize_ && !isLast) continue;
        for (size_t i = line.begin; i < line.end; ++i) {
            // The left half of a character means the place before it.
            if (point.x < cells_[i].At(Vec2(0.5F)).x) return i;
        }
        // The end of an earlier line is already the start of the next. In "ab\ncd", a point right
        // of "ab" gives 2, before the newline.
        return isLast ? line.end : line.end - 1;
    }
    return 0;
}

}  // namespace lantern
