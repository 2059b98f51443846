#pragma once

// Messages as plain Lua tables, all the way down: what the module `pb` encodes and decodes.

#include "platform/lua/message_scalars.h"

namespace lantern::lua {

/// Repeated fields and maps are tables even when empty, enumerations are names, and an absent field is nil.
void PushAsTable(lua_State* lua, const Message& message);

/// Sets the fields that the table names; its other keys are ignored.
void FillFromTable(Message& message, Slot table);

}  // namespace lantern::lua
