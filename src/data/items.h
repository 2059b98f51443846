#pragma once

#include <string>

#include "config/table_registry.h"

namespace lantern::Database {

// The amounts that have ids among the fight attributes.
inline constexpr int staminaId = 501;
inline constexpr int energyId = 502;

/// The table that holds the rows of this kind of id. Throws for a kind that has none.
const IBaseTable& GetTable(int itemID);
/// The icon of what the id names, or "". The display name is `DataManager::GetItemName`.
std::string GetItemName(int itemID);
/// How many of it the player holds. Any hero counts as 1; jewels, equipment and the like are not counted.
int GetItemCount(int itemID);

}  // namespace lantern::Database
