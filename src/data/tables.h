#pragma once

// The configuration tables by name. What scripts see of them is in bindings/tables.cpp.

#include <string>

#include "config/table_registry.h"

namespace lantern::CommonFunManager {

/// The key that table files are scrambled with. It is empty, and no table loads, until start-up has set it to the
/// bytes of the key file.
const std::string& XorKey();
void SetXorKey(std::string key);

}  // namespace lantern::CommonFunManager

namespace lantern::Database {

/// Replaces a table of the same name. The table must outlive the application, as those of the registry do.
void AddTable(const IBaseTable& table);
List<std::string> TableNames();
/// Null for a name that was never added.
const IBaseTable* GetTableNew(const std::string& name);
/// Hands the bytes of a table file to the table of that name, and throws when they cannot be read.
/// An unknown name is only logged.
void LoadTable(const std::string& name, std::string bytes);

}  // namespace lantern::Database
