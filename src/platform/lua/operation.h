#pragma once

// Calls from scripts: choosing an overload, and turning exceptions into script errors.

#include <string>
#include <vector>

#include "platform/lua/overload.h"

namespace lantern::lua {

struct Operation {
    /// As error messages name it: "Database.GetHero".
    std::string name;
    std::vector<const Overload*> overloads;
    /// Null for a function of no class.
    const ClassInfo* owner = nullptr;
};

/// Pushes a function that calls `operation`, which must live as long as the state.
void PushOperation(lua_State* lua, const Operation& operation);
/// Calls the overload that suits the whole stack best, and answers the number of results.
int Invoke(lua_State* lua, std::span<const Overload* const> overloads);

void PushErrorMessage(lua_State* lua, std::string_view operation, std::string_view problem);
/// Raises the value on top of the stack as a script error.
int Raise(lua_State* lua);

/// Runs the body of a `lua_CFunction`. What it throws becomes a script error that names the operation.
template <class Work>
int Boundary(lua_State* lua, std::string_view operation, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        PushErrorMessage(lua, operation, error.what());
    }
    return Raise(lua);
}

}  // namespace lantern::lua
