/*
 * Wraps each listed row class in an adapter, so that other code can handle tables without knowing
 * their types. The adapters hold no rows: these live in `T::Table()`, which is why even loading is
 * a const method. `LoadTable` unscrambles and decodes the bytes, then hands the text to the
 * adapter of the row class.
 */
#include "config/table_registry.h"

#include <array>

#include "base/type_name.h"
#include "config/row_reader.h"
#include "config/table_list.h"

namespace lantern {
namespace {

template <class T>
class TableOf final : public IBaseTable {
public:
    const std::string& Name() const override { return TypeName<T>(); }
    std::vector<Column> Columns() const override { return ColumnsOf<T>(); }
    int Count() const override { return T::Count(); }
    List<int> Keys() const override { return T::Table().Data().Keys(); }
    int LoadCount() const override { return T::Table().LoadCount(); }
    std::vector<std::pair<int, int>> LineKeys(std::string_view text) const override {
        const TableLines table = CutLines(text, ColumnsOf<T>());
        std::vector<std::pair<int, int>> keys;
        for (const DataLine& line : table.dataLines) {
            // Rows are read into a local that is dropped again, so the loaded table stays as it
            // is.
            T row;
            ReadRow(table, line, row);
            keys.emplace_back(line.number, row.Key());
        }
        return keys;
    }

private:
    // `ReadRows` has to finish before `Replace` is called, so a text that fails to parse leaves
    // the old rows in place.
    void LoadTableRaw(std::string_view text) const override { T::Table().Replace(ReadRows<T>(text)); }
};

template <class T>
const TableOf<T> tableOf;

template <class... T>
std::span<const IBaseTable* const> TablesOf(RowClasses<T...>) {
    // Static, because the returned span refers to it. Each type list has an array of its own,
    // built at the first call.
    static const std::array<const IBaseTable*, sizeof...(T)> tables{&tableOf<T>...};
    return tables;
}

}  // namespace

void IBaseTable::LoadTable(std::string bytes, std::string_view key) const {
    try {
        // An `Error` from any of these steps is thrown again with the table's name, which the
        // steps themselves do not know.
        LoadTableRaw(DecodeText(Scrambled(std::move(bytes), key)));
    } catch (const Error& error) {
        throw Error("the table {} cannot be loaded: {}", Name(), error.what());
    }
}

std::span<const IBaseTable* const> SplashTables() {
    return TablesOf(SplashRows{});
}

std::span<const IBaseTable* const> LoadingTables() {
    return TablesOf(LoadingRows{});
}

std::vector<const IBaseTable*> AllTables() {
    std::vector<const IBaseTable*> tables;
    for (const auto batch : {SplashTables(), LoadingTables()}) tables.insert(tables.end(), batch.begin(), batch.end());
    return tables;
}

}  // namespace lantern
