#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/list.h"
#include "config/table_layout.h"

namespace lantern {

/// A table seen by name, whatever its row class.
class IBaseTable {
public:
    virtual ~IBaseTable() = default;

    /// The name of the row class, and of the table's file.
    virtual const std::string& Name() const = 0;
    virtual std::vector<Column> Columns() const = 0;
    virtual int Count() const = 0;
    /// In table order.
    virtual List<int> Keys() const = 0;
    /// How often the rows have been replaced.
    virtual int LoadCount() const = 0;
    /// The key of each row of a table's text, with its line number, as loading would read them.
    virtual std::vector<std::pair<int, int>> LineKeys(std::string_view text) const = 0;

    /// Replaces the rows by those of a table file scrambled with `key`.
    /// Throws, naming the table and leaving its rows as they were, when the file cannot be read.
    void LoadTable(std::string bytes, std::string_view key) const;

private:
    virtual void LoadTableRaw(std::string_view text) const = 0;
};

/// The tables that the splash state loads before anything else.
std::span<const IBaseTable* const> SplashTables();
/// The tables that the loading state loads on every entry, in queue order.
std::span<const IBaseTable* const> LoadingTables();
/// Both, the splash state's first.
std::vector<const IBaseTable*> AllTables();

}  // namespace lantern
