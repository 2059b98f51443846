#include "pack/table_source.h"

#include <algorithm>
#include <map>

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "config/table_registry.h"
#include "platform/device/files.h"

namespace lantern::pack {
namespace {

constexpr const char* sourceExtension = ".tsv";
constexpr char itemSeparator = ';';
constexpr char partSeparator = ':';
/// After the title and the header.
constexpr int firstRowLine = 3;

using Cells = std::vector<std::string>;

std::string CheckedCell(std::string_view text, CellKind kind, const Column& column) {
    if (kind == CellKind::Text) return std::string(text);
    if (Trim(text).empty()) return "0";
    const bool isNumber = kind == CellKind::Int ? ParseIntCell(text).has_value() : ParseFloatCell(text).has_value();
    if (!isNumber) throw Error("\"{}\" is not a number that fits the column {}", text, column.name);
    return std::string(text);
}

/// The last part takes the rest of the item, so a text there may hold colons.
void AppendItem(Cells& cells, std::string_view item, const Column& column) {
    std::string_view rest = item;
    for (size_t part = 0; part + 1 < column.cells.size(); ++part) {
        const size_t end = rest.find(partSeparator);
        if (end == std::string_view::npos) {
            throw Error("the item \"{}\" of {} needs {} parts", item, column.name, column.cells.size());
        }
        cells.push_back(CheckedCell(rest.substr(0, end), column.cells[part], column));
        rest.remove_prefix(end + 1);
    }
    cells.push_back(CheckedCell(rest, column.cells.back(), column));
}

/// The cells of the table file that one cell of a source stands for.
Cells FileCells(std::string_view text, const Column& column) {
    Cells cells;
    if (!column.isGroup) {
        AppendItem(cells, text, column);
    } else if (!text.empty()) {
        for (const std::string& item : Split(text, itemSeparator)) AppendItem(cells, item, column);
    }
    return cells;
}

/// Collects the lines of one source, since the widths of the groups are known only after the last.
class TableBuilder {
public:
    explicit TableBuilder(const IBaseTable& table) : table_(table), columns_(table.Columns()) {
        for (const Column& column : columns_) widths_.push_back(column.isGroup ? 0 : 1);
    }

    void AddLine(std::string_view line, int number) {
        if (Trim(line).empty() || line.starts_with('#')) return;
        const Cells cells = Split(line, '\t');
        if (filled_.empty()) {
            for (const std::string& name : cells) AddColumn(name);
        } else {
            AddRow(cells);
            sourceLines_.push_back(number);
        }
    }

    /// The line of the source that made a line of the table file.
    int SourceLine(int fileLine) const { return sourceLines_.at(fileLine - firstRowLine); }

    std::string Text() const {
        std::string text = table_.Name() + "\n" + Header() + "\n";
        for (const auto& row : rows_) text += PaddedLine(row) + "\n";
        return text;
    }

private:
    void AddColumn(std::string_view name) {
        const size_t place =
            std::find_if(columns_.begin(), columns_.end(), [&](auto& column) { return column.name == name; }) -
            columns_.begin();
        if (place == columns_.size()) throw Error("{} has no column \"{}\"", table_.Name(), name);
        if (std::count(filled_.begin(), filled_.end(), place) > 0) throw Error("the column {} is named twice", name);
        filled_.push_back(place);
    }

    void AddRow(const Cells& cells) {
        if (cells.size() > filled_.size()) throw Error("{} cells under a header of {}", cells.size(), filled_.size());
        auto& row = rows_.emplace_back(columns_.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const size_t place = filled_[i];
            row[place] = FileCells(cells[i], columns_[place]);
            widths_[place] = std::max(widths_[place], row[place].size());
        }
    }

    std::string Header() const {
        Cells cells;
        for (size_t place = 0; place < columns_.size(); ++place) {
            const Column& column = columns_[place];
            for (size_t i = 0; i < widths_[place]; ++i) {
                cells.push_back(column.isGroup
                                    ? fmt::format("item{}{}", GroupMark(column.name), i / column.cells.size())
                                    : std::string(column.name));
            }
        }
        return Join(cells, "\t");
    }

    /// An empty cell reads as 0 or as an empty text, which is all the padding needs.
    std::string PaddedLine(std::vector<Cells> row) const {
        Cells cells;
        for (size_t place = 0; place < columns_.size(); ++place) {
            row[place].resize(widths_[place]);
            cells.insert(cells.end(), row[place].begin(), row[place].end());
        }
        return Join(cells, "\t");
    }

    const IBaseTable& table_;
    std::vector<Column> columns_;
    std::vector<size_t> widths_;            ///< in cells of the table file, per column
    std::vector<size_t> filled_;            ///< the column that each cell of a source line fills
    std::vector<std::vector<Cells>> rows_;  ///< per row and column
    std::vector<int> sourceLines_;          ///< per row
};

/// The client keeps the later of two rows with one key, so the earlier is lost.
void WarnOfRepeatedKeys(const IBaseTable& table, const std::string& text, const TableBuilder& builder,
                        const std::filesystem::path& path) {
    std::map<int, int> lineOfKey;
    for (const auto& [fileLine, key] : table.LineKeys(text)) {
        const int line = builder.SourceLine(fileLine);
        const auto [earlier, isNew] = lineOfKey.try_emplace(key, line);
        if (!isNew) {
            LogWarning("{}:{}: the key {} was given on line {} too; this row replaces that one", path.string(), line,
                       key, earlier->second);
        }
    }
}

std::string TextOf(const IBaseTable& table, const std::filesystem::path& path) {
    const std::string source = DecodeText(TryReadFile(path).value_or(""));
    TableBuilder builder(table);
    LineReader lines(source);
    for (int number = 1; const auto line = lines.Next(); ++number) {
        try {
            builder.AddLine(*line, number);
        } catch (const Error& error) {
            throw Error("{}:{}: {}", path.string(), number, error.what());
        }
    }
    std::string text = builder.Text();
    WarnOfRepeatedKeys(table, text, builder, path);
    return text;
}

/// A misspelt file name would otherwise leave its table empty without a word.
void RejectStraySources(const std::filesystem::path& folder, const std::vector<const IBaseTable*>& tables) {
    if (!std::filesystem::exists(folder)) return;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        const auto isItsTable = [&](const IBaseTable* table) { return table->Name() == path.stem(); };
        if (path.extension() == sourceExtension && std::none_of(tables.begin(), tables.end(), isItsTable)) {
            throw Error("{}: there is no table of this name", path.string());
        }
    }
}

}  // namespace

std::vector<TableFile> PackTables(const std::filesystem::path& sourceFolder, std::string_view key) {
    const auto tables = AllTables();
    RejectStraySources(sourceFolder, tables);
    std::vector<TableFile> files;
    for (const IBaseTable* table : tables) {
        const auto source = sourceFolder / (table->Name() + sourceExtension);
        files.push_back({table->Name(), Scrambled(TextOf(*table, source), key)});
    }
    return files;
}

}  // namespace lantern::pack
