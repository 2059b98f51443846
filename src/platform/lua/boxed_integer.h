#pragma once

#include "platform/lua/stack.h"

namespace lantern::lua {

class State;

/// An integer too large for a Lua number. Equal values share one box, so that they compare equal and serve as keys.
struct BoxedInteger {
    WideInteger value;
};

void PushBoxedInteger(lua_State* lua, WideInteger value);
void BindBoxedIntegers(State& state);

}  // namespace lantern::lua
