#pragma once

// Reads any row class from its description. Code that only looks rows up has no need of this header.

#include <memory>
#include <string>
#include <vector>

#include "base/type_name.h"
#include "config/row.h"
#include "config/table_layout.h"

namespace lantern {

template <class Value>
std::vector<CellKind> CellKindsOf() {
    if constexpr (Described<Value>) {
        std::vector<CellKind> kinds;
        ForEachField<Value>([&]<class Field>(Field) { kinds.push_back(CellKindsOf<typename Field::Type>().front()); });
        return kinds;
    } else if constexpr (isInstanceOf<Value, List>) {
        return CellKindsOf<typename Value::value_type>();
    } else if constexpr (std::is_same_v<Value, int>) {
        return {CellKind::Int};
    } else if constexpr (std::is_same_v<Value, float>) {
        return {CellKind::Float};
    } else {
        static_assert(std::is_same_v<Value, std::string>);
        return {CellKind::Text};
    }
}

template <class Value>
Column ColumnOf(const char* name) {
    return {name, isInstanceOf<Value, List>, CellKindsOf<Value>()};
}

template <class T>
std::vector<Column> ColumnsOf() {
    std::vector<Column> columns;
    ForEachField<T>([&]<class Field>(Field) { columns.push_back(ColumnOf<typename Field::Type>(Field::name)); });
    return columns;
}

/// Fills values from the cells of one line, left to right. A number that does not parse is 0. Beyond the end of the
/// line, numbers are 0, texts are empty and groups get no more items.
class RowReader {
public:
    /// `itemCounts` is what `ReadHeader` answered for the class that is to be read.
    RowReader(std::string_view line, const std::vector<int>& itemCounts)
        : cells_(line), nextItemCount_(itemCounts.begin()) {}

    void Read(int& number) {
        const auto digits = cells_.TakeDigits();
        number = digits ? *digits : ParseIntCell(cells_.Next()).value_or(0);
    }
    void Read(float& number) { number = ParseFloatCell(cells_.Next()).value_or(0); }
    void Read(std::string& text) { text = cells_.Next(); }

    template <class Item>
    void Read(List<Item>& group) {
        const int count = *nextItemCount_++;
        std::vector<Item>& items = group.Items();
        items.reserve(std::min<size_t>(count, cells_.MostCellsLeft()));
        for (int i = 0; i < count && !cells_.AtEnd(); ++i) Read(items.emplace_back());
    }

    template <Described Record>
    void Read(Record& record) {
        ForEachField<Record>([&](auto field) { Read(field.Get(record)); });
    }

    /// Less than the layout needs only when the line ran out first, and then every cell of the line.
    size_t CellsRead() const { return cells_.Taken(); }

private:
    CellReader cells_;
    std::vector<int>::const_iterator nextItemCount_;
};

template <class T>
std::shared_ptr<const T> ReadLine(std::string_view line, const std::vector<int>& itemCounts) {
    auto row = std::make_shared<T>();
    RowReader(line, itemCounts).Read(*row);
    return row;
}

/// Reads the row of one data line of `table`, and logs a line that is short of cells.
template <class T>
void ReadRow(const TableLines& table, const DataLine& line, T& row) {
    RowReader reader(line.text, table.itemCounts);
    reader.Read(row);
    WarnIfShort(TypeName<T>(), line.number, reader.CellsRead(), table.layoutCells);
}

/// The rows of a table's text. A later row replaces an earlier one of the same key, in its place. Throws for a text
/// without a header; a cell that does not hold what its column needs, or that the line lacks, is read as `RowReader`
/// reads it.
template <class T>
typename CSVTable<int, T>::Rows ReadRows(std::string_view text) {
    const TableLines table = CutLines(text, ColumnsOf<T>());
    const size_t count = table.dataLines.size();
    // The rows of one load are made in one block, which saves an allocation for each; a row held elsewhere keeps the
    // block alive.
    const std::shared_ptr<T[]> block = std::make_shared<T[]>(count);
    typename CSVTable<int, T>::Rows rows;
    rows.Reserve(count);
    for (size_t i = 0; i < count; ++i) {
        T& row = block[i];
        ReadRow(table, table.dataLines[i], row);
        rows.Set(row.Key(), std::shared_ptr<const T>(block, &row));
    }
    return rows;
}

}  // namespace lantern
