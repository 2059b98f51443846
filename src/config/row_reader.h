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

/// Hands each row of a table's text to `take`, with the number of its line. Throws for a text without a header; a
/// cell that does not hold what its column needs, or that the line lacks, is read as `RowReader` reads it.
template <class T, class Take>
void ForEachRow(std::string_view text, Take take) {
    LineReader lines(text);
    const std::vector<Column> columns = ColumnsOf<T>();
    const std::vector<int> itemCounts = ReadHeader(columns, TakeHeader(lines));
    const size_t layoutCells = LayoutCells(columns, itemCounts);
    while (const auto line = TakeDataLine(lines)) {
        auto row = std::make_shared<T>();
        RowReader reader(*line, itemCounts);
        reader.Read(*row);
        WarnIfShort(TypeName<T>(), lines.Number(), reader.CellsRead(), layoutCells);
        take(lines.Number(), std::shared_ptr<const T>(std::move(row)));
    }
}

/// The rows of a table's text. A later row replaces an earlier one of the same key, in its place.
template <class T>
typename CSVTable<int, T>::Rows ReadRows(std::string_view text) {
    typename CSVTable<int, T>::Rows rows;
    ForEachRow<T>(text, [&](int /*line*/, std::shared_ptr<const T> row) {
        const int key = row->Key();
        rows.Set(key, std::move(row));
    });
    return rows;
}

}  // namespace lantern
