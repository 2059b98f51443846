#pragma once

#include "base/type_name.h"
#include "data/data_manager.h"

namespace lantern {

/// What a `DataManager` query answers for a group that has to exist: `RowsOfGroup(DataManager::GetCost, 7)`.
template <class T>
List<std::shared_ptr<const T>> RowsOfGroup(std::optional<List<std::shared_ptr<const T>>> (*query)(int), int group) {
    if (const auto rows = query(group)) return *rows;
    throw Error("{} has no group {}", TypeName<T>(), group);
}

}  // namespace lantern
