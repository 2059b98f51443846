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

/// How many cells a data line needs for every column of `columns`, whose groups hold `itemCounts` items.
size_t LayoutCells(std::span<const Column> columns, const std::vector<int>& itemCounts);

struct DataLine {
    int number = 0;  ///< counted from 1
    std::string_view text;
};

/// A table's text cut into its lines, with what its header says of them.
struct TableLines {
    std::vector<int> itemCounts;  ///< as `ReadHeader` answers them
    size_t layoutCells = 0;       ///< as `LayoutCells` answers them
    /// Those that hold a row: comments and lines of less than two characters do not.
    std::vector<DataLine> dataLines;
};

/// Throws when the text has no header.
TableLines CutLines(std::string_view text, std::span<const Column> columns);
/// Logs a data line of fewer cells than `layoutCells`, whose missing cells read as empty.
void WarnIfShort(std::string_view table, int lineNumber, size_t cells, size_t layoutCells);

}  // namespace lantern
