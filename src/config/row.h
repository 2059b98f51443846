#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "base/describe.h"
#include "base/list.h"
#include "config/csv_table.h"
#include "config/terms.h"

namespace lantern {

[[noreturn]] void ThrowMissingRow(const std::type_info& rowClass, int key);

/// The base of every row class. The described fields are the table's columns in file order: an `int`, `float` or
/// `std::string` takes one cell, and a `List` is a repeated column group.
template <class T>
struct Row {
    using Ptr = std::shared_ptr<const T>;

    static CSVTable<int, T>& Table() { return CSVTable<int, T>::Instance(); }

    /// Null when the table has no such row.
    static Ptr Find(int key) { return Table().getDataById(key); }
    /// Throws when the table has no such row.
    static Ptr Get(int key) {
        if (Ptr row = Find(key)) return row;
        ThrowMissingRow(typeid(T), key);
    }
    /// A new list of the rows in table order.
    static List<Ptr> All() { return Table().Data().Values(); }
    static int Count() { return Table().getDataCount(); }

    /// What the table files the row under. A row class that is keyed by another column declares its own.
    int Key() const { return static_cast<const T&>(*this).id; }
};

}  // namespace lantern
