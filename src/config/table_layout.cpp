#include "config/table_layout.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/parse.h"
#include "base/utf8.h"

namespace lantern {
namespace {

/// Takes the cells that carry the group's mark, and answers how many whole items they make.
int NumOfName(CellReader& header, const Column& group) {
    const std::string mark = GroupMark(group.name);
    int marked = 0;
    for (CellReader ahead = header;; header = ahead, ++marked) {
        const size_t place = ahead.Next().find(mark);
        if (place == 0 || place == std::string_view::npos) return marked / static_cast<int>(group.cells.size());
    }
}

/// As a column's name, or by a group's mark.
bool NamesAColumn(std::string_view header, std::span<const Column> columns) {
    std::vector<std::string> marks;
    for (const Column& column : columns) marks.push_back(GroupMark(column.name));
    for (CellReader cells(header); !cells.AtEnd();) {
        const std::string_view cell = cells.Next();
        for (size_t i = 0; i < columns.size(); ++i) {
            const size_t place = cell.find(marks[i]);
            if (cell == columns[i].name || (place != 0 && place != std::string_view::npos)) return true;
        }
    }
    return false;
}

bool IsDataLine(std::string_view line) {
    constexpr size_t longestCharacter = 4;
    return !line.starts_with('#') && (line.size() > longestCharacter || Utf16Length(line) >= 2);
}

/// Commas count as separators only after the first digit and before the fraction or exponent.
std::string WithoutGroupSeparators(std::string_view cell) {
    std::string text(cell);
    const auto first = text.begin() + std::min(text.find_first_of("0123456789."), text.size());
    const auto last = std::find_if(first, text.end(), [](char c) { return c != ',' && (c < '0' || c > '9'); });
    text.erase(std::remove(first, last, ','), last);
    return text;
}

}  // namespace

std::optional<int> ParseIntCell(std::string_view cell) {
    return TryParse<int>(cell);
}

std::optional<float> ParseFloatCell(std::string_view cell) {
    const auto number = TryParse<float>(WithoutGroupSeparators(cell));
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string GroupMark(std::string_view groupName) {
    return fmt::format(":{}.", groupName);
}

std::vector<int> ReadHeader(std::span<const Column> columns, std::string_view header) {
    CellReader cells(header);
    std::vector<int> itemCounts;
    for (const Column& column : columns) {
        if (column.isGroup) {
            itemCounts.push_back(NumOfName(cells, column));
        } else {
            cells.Next();
        }
    }
    return itemCounts;
}

std::string_view TakeHeader(LineReader& lines, std::span<const Column> columns) {
    lines.Next();
    const auto header = lines.Next();
    if (!header) throw Error("the file ends before its header line");
    if (!NamesAColumn(*header, columns)) throw Error("its header names none of its columns");
    return *header;
}

std::optional<std::string_view> TakeDataLine(LineReader& lines, size_t headerCells) {
    auto line = lines.Next();
    while (line && !IsDataLine(*line)) line = lines.Next();
    if (const size_t cells = line ? CellReader(*line).Count() : headerCells; cells < headerCells) {
        throw Error("line {} has {} cells, and the header {}", lines.Number(), cells, headerCells);
    }
    return line;
}

}  // namespace lantern
