/*
 * Gives scripts integers with identity: a registry table maps decimal digits to the one live box
 * of each value, so Lua's raw comparison suffices. `BindBoxedIntegers` creates that table and must
 * run before the first push. Operators read boxes and plain numbers alike as `Operand`, and
 * results go back through `PushInteger`.
 */
#include "platform/lua/boxed_integer.h"

#include <lua.hpp>

#include "platform/lua/binding.h"
#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

/// The registry's weak table of boxes, by their digits.
constexpr const char* boxesKey = "lantern.integers";

/// Either side of an operator: a box or a plain number.
struct Operand {
    WideInteger value;
};

std::string Digits(BoxedInteger integer) {
    return fmt::to_string(integer.value);
}

}  // namespace

template <>
struct Stack<Operand> : Stack<int64_t> {
    static Operand Read(lua_State* lua, int index) {
        // The range spans both int64_t and uint64_t, so operands of either type can be read.
        return {ReadInteger(lua, index, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max())};
    }
    static void Push(lua_State* lua, Operand result) { PushInteger(lua, result.value); }
};

void PushBoxedInteger(lua_State* lua, WideInteger value) {
    const std::string digits = Digits({value});
    lua_getfield(lua, LUA_REGISTRYINDEX, boxesKey);
    lua_getfield(lua, -1, digits.c_str());
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        Push(lua, BoxedInteger{value});
        // `lua_setfield` pops the value it stores, so a copy is stored and the box itself stays on
        // the stack.
        lua_pushvalue(lua, -1);
        lua_setfield(lua, -3, digits.c_str());
    }
    // Drops the table from beneath the box, leaving one new value.
    lua_remove(lua, -2);
}

void BindBoxedIntegers(State& state) {
    // Weak values let a box be collected once no script holds it; the next push of that number
    // makes another.
    PushWeakValuedTable(state.Raw());
    lua_setfield(state.Raw(), LUA_REGISTRYINDEX, boxesKey);

    ClassOf<BoxedInteger>().name = "integer";
    // Equal values are the same box, so no `__eq` is needed. Lua passes `__unm` a second argument,
    // which the unnamed `Slot` takes up.
    Class<BoxedInteger>(state)
        .Method("__tostring", &Digits)
        .Method("__concat", [](const Value& a, const Value& b) { return a.ToString() + b.ToString(); })
        .Method("__add", [](Operand a, Operand b) { return Operand{a.value + b.value}; })
        .Method("__sub", [](Operand a, Operand b) { return Operand{a.value - b.value}; })
        .Method("__mul", [](Operand a, Operand b) { return Operand{a.value * b.value}; })
        .Method("__div", [](int64_t a, int64_t b) { return Divide(a, b); })
        .Method("__mod", [](int64_t a, int64_t b) { return Remainder(a, b); })
        .Method("__unm", [](Operand a, Slot) { return Operand{-a.value}; })
        .Method("__lt", [](Operand a, Operand b) { return a.value < b.value; })
        .Method("__le", [](Operand a, Operand b) { return a.value <= b.value; });
}

}  // namespace lantern::lua
