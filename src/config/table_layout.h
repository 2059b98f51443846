#pragma once

// The part of reading a table that is the same for every row class.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "config/table_text.h"

namespace lantern {

enum class CellKind { Int, Float, Text };

struct Column {
    std::string_view name;
    bool isGroup = false;
    std::vector<CellKind> cells;  ///< the column's one cell, or the cells of one item of a group
};

/// The number in a cell, whatever the locale; nothing unless the whole cell is one.
std::optional<int> ParseIntCell(std::string_view cell);
/// As `ParseIntCell`. Commas may group the digits before the decimal point.
std::optional<float> ParseFloatCell(std::string_view cell);

/// What the header cells of a group contain, after at least one other character.
std::string GroupMark(std::string_view groupName);

/// The item count of each group of `columns`, in order.
std::vector<int> ReadHeader(std::span<const Column> columns, std::string_view header);

/// Reads past the title line and answers the header. Throws when the text has none, or when it names none of the
/// columns, as the header of a garbled file or of one scrambled with another key does.
std::string_view TakeHeader(LineReader& lines, std::span<const Column> columns);
/// The next line that holds a row: comments and lines of less than two characters do not. Throws for a row of fewer
/// cells than the header has, as the last line of a file that is cut short is.
std::optional<std::string_view> TakeDataLine(LineReader& lines, size_t headerCells);

}  // namespace lantern
