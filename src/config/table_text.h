#pragma once

// From the bytes of a table file to its lines and cells.

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace lantern {

/// XORs the bytes with the repeating key; doing so again restores them. Throws for an empty key.
std::string Scrambled(std::string bytes, std::string_view key);

/// Well-formed UTF-8 of bytes that are UTF-8, or UTF-16 or UTF-32 with a byte-order mark. The mark is dropped.
std::string DecodeText(std::string bytes);

/// Hands out the lines of a text. A line ends at LF, CR or CR LF.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    std::optional<std::string_view> Next();
    /// That of the line that `Next` answered last, counted from 1.
    int Number() const { return number_; }

private:
    std::string_view text_;
    size_t position_ = 0;
    int number_ = 0;
    // Both are remembered, or a text that lacks one kind would be searched to its end for every line.
    size_t nextReturn_;
    size_t nextFeed_;
};

/// Hands out the cells of a line, which are cut at every TAB.
class CellReader {
public:
    explicit CellReader(std::string_view line) : line_(line) {}

    bool AtEnd() const { return position_ > line_.size(); }
    size_t MostCellsLeft() const { return line_.size() + 1 - position_; }
    /// Those that `Next` has handed out, not counting the empty ones beyond the end.
    size_t Taken() const { return taken_; }

    /// Takes the next cell when it is one to nine digits, and answers its number; leaves any other cell. Most number
    /// cells are such, and need none of the general parser's checks.
    std::optional<int> TakeDigits() {
        constexpr size_t safeDigits = std::numeric_limits<int>::digits10;
        const size_t start = position_;
        const size_t last = std::min(line_.size(), start + safeDigits);
        int number = 0;
        size_t end = start;
        for (; end < last && line_[end] >= '0' && line_[end] <= '9'; ++end) number = number * 10 + (line_[end] - '0');
        if (end == start || (end < line_.size() && line_[end] != '\t')) return std::nullopt;
        position_ = end + 1;
        ++taken_;
        return number;
    }

    /// Empty beyond the end of the line.
    std::string_view Next() {
        if (AtEnd()) return {};
        ++taken_;
        const size_t start = position_;
        size_t end = start;
        while (end < line_.size() && line_[end] != '\t') ++end;
        position_ = end + 1;
        return {line_.data() + start, end - start};
    }

private:
    std::string_view line_;
    size_t position_ = 0;
    size_t taken_ = 0;
};

}  // namespace lantern
