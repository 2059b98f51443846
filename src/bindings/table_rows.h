#pragma once

#include <string>

#include "platform/lua/value.h"

namespace lantern {

/// Answers the row of that key as a read-only object, or nil.
using RowFinder = lua::Value (*)(int key);

/// Throws for a name that no table of the registry has.
RowFinder RowFinderOf(const std::string& tableName);

}  // namespace lantern
