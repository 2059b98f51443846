#pragma once

// Puts rows into the tables, which every test starts with empty:
//
//     PutRows<ConfigHero>({{.id = 20001, .name = "Ash"}, {.id = 20002, .fate = {{7, "Rivals"}}}});
//     PutGlobals({{5001, 100}, {11002, 2}});
//
// `DataManager` builds each index once, so put a table's rows before the first query that reads them.

#include <initializer_list>
#include <memory>
#include <utility>

#include "config/rows/global.h"

namespace lantern {

/// Adds the row to its table, or replaces the one of the same key.
template <class T>
typename T::Ptr PutRow(T row) {
    auto rows = T::Table().Data();  // a handle to the table's own dictionary
    const int key = row.Key();
    return rows.Set(key, std::make_shared<const T>(std::move(row)));
}

template <class T>
void PutRows(std::initializer_list<T> rows) {
    for (const T& row : rows) PutRow(row);
}

/// Pairs of id and `param`.
inline void PutGlobals(std::initializer_list<std::pair<int, int>> constants) {
    for (const auto& [id, param] : constants) PutRow(ConfigGlobal{.id = id, .param = param});
}

}  // namespace lantern
