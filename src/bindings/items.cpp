/*
 * Gives Lua the name and the count of an item.
 */
#include "data/items.h"

#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Items) {
    lua::Facade(state, "Database")
        .Op("GetItemName", &Database::GetItemName)
        .Op("GetItemCount", &Database::GetItemCount);
}

}  // namespace lantern
