/*
 * Works out the shape of a table from its header and cuts its text into data lines, without
 * knowing the row class. `CutLines` drives the rest: it skips the first line, has `ReadHeader`
 * count the items of each group in the second, turns these counts into a cell total and keeps the
 * lines that hold rows. The resulting lines are views into the caller's text, which must outlive
 * them.
 */
#include "config/table_layout.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "base/parse.h"
#include "base/utf8.h"

namespace lantern {
namespace {

// Unlike `std::isdigit`, this depends on no locale and accepts negative `char` values, which bytes
// beyond ASCII can be.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Takes the cells that carry the group's mark, and answers how many whole items they make.
int NumOfName(CellReader& header, const Column& group) {
    const std::string mark = GroupMark(group.name);
    int marked = 0;
    // `ahead` reads one cell further than `header`, which follows only once that cell proves to
    // carry the mark. The first cell of the next column is thus left for the caller. The end of
    // the line stops the loop too, since `Next` then answers an empty cell. Six marked cells of a
    // three-cell group make 2 items; `group.cells` must not be empty, as its size is the divisor.
    for (CellReader ahead = header;; header = ahead, ++marked) {
        const size_t place = ahead.Next().find(mark);
        if (place == 0 || place == std::string_view::npos) return marked / static_cast<int>(group.cells.size());
    }
}

bool IsDataLine(std::string_view line) {
    constexpr size_t longestCharacter = 4;
    // No UTF-8 character is longer than four bytes, so a longer line has at least two and need not
    // be measured.
    return !line.starts_with('#') && (line.size() > longestCharacter || Utf16Length(line) >= 2);
}

/// Commas count as separators only after the first digit and before the fraction or exponent.
std::string WithoutGroupSeparators(std::string_view cell) {
    std::string text(cell);
    // Without a digit or point the search answers `npos`, which `min` turns into the end, leaving
    // nothing to remove. "-1,234.5" becomes "-1234.5", while "1.5,0" keeps its comma and so is no
    // number.
    const auto first = text.begin() + std::min(text.find_first_of("0123456789."), text.size());
    const auto last = std::find_if(first, text.end(), [](char c) { return c != ',' && !IsDigit(c); });
    text.erase(std::remove(first, last, ','), last);
    return text;
}

}  // namespace

std::optional<int> ParseIntCell(std::string_view cell) {
    return TryParse<int>(cell);
}

std::optional<float> ParseFloatCell(std::string_view cell) {
    const auto number = TryParse<float>(WithoutGroupSeparators(cell));
    // An infinity or NaN that the parser lets through counts as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string GroupMark(std::string_view groupName) {
    // The colon and the point enclose the name, so the mark of "reward" is not found in a cell of
    // "rewards".
    return fmt::format(":{}.", groupName);
}

std::vector<int> ReadHeader(std::span<const Column> columns, std::string_view header) {
    CellReader cells(header);
    std::vector<int> itemCounts;
    for (const Column& column : columns) {
        if (column.isGroup) {
            itemCounts.push_back(NumOfName(cells, column));
        } else {
            // The name in the cell of a single column is not compared: such columns are matched by
            // position alone.
            cells.Next();
        }
    }
    return itemCounts;
}

size_t LayoutCells(std::span<const Column> columns, const std::vector<int>& itemCounts) {
    size_t cells = 0;
    auto itemCount = itemCounts.begin();
    // Takes one count per group, in column order, so `itemCounts` must come from the same columns.
    // Three single columns and a two-cell group of 3 items need 3 + 6 = 9 cells.
    for (const Column& column : columns) cells += column.isGroup ? column.cells.size() * *itemCount++ : 1;
    return cells;
}

TableLines CutLines(std::string_view text, std::span<const Column> columns) {
    LineReader lines(text);
    lines.Next();
    const auto header = lines.Next();
    if (!header) throw Error("the file ends before its header line");

    TableLines cut{.itemCounts = ReadHeader(columns, *header)};
    cut.layoutCells = LayoutCells(columns, cut.itemCounts);
    while (const auto line = lines.Next()) {
        // The reader's number also counts the lines left out here, so it matches the line in the
        // file.
        if (IsDataLine(*line)) cut.dataLines.push_back({lines.Number(), *line});
    }
    return cut;
}

void WarnIfShort(std::string_view table, int lineNumber, size_t cells, size_t layoutCells) {
    if (cells < layoutCells) {
        LogWarning("the table {}: line {} has {} of its {} cells; the others read as empty", table, lineNumber, cells,
                   layoutCells);
    }
}

}  // namespace lantern
