/*
 * Turns a call from a script into a call of one C++ overload. A pushed closure carries a pointer
 * to its Operation, which CallOperation fetches before it runs Invoke inside Boundary, so that
 * exceptions end as script errors. Invoke measures the overloads against the arguments with
 * Distance and calls the nearest one.
 */
#include "platform/lua/operation.h"

#include <lua.hpp>

#include "base/text.h"
#include "platform/lua/class_info.h"
#include "platform/lua/members.h"

namespace lantern::lua {
namespace {

// Invoke starts from this value and takes only smaller distances, so an overload that answers it
// is never chosen.
constexpr int unsuitable = std::numeric_limits<int>::max();
/// The number of arguments counts before their types do.
constexpr int costOfLeavingOut = 100;

/// 0 when every argument fits exactly.
int Distance(lua_State* lua, const Overload& overload, int given) {
    if (std::cmp_greater(given, overload.parameters.size())) return unsuitable;
    int distance = 0;
    int index = 0;
    for (const Parameter& parameter : overload.parameters) {
        if (++index > given) {
            if (!parameter.mayBeLeftOut) return unsuitable;
            // With two arguments given, an overload of two parameters with one loose fit costs 1,
            // while one with two exact fits and a third, optional parameter costs 100, so the
            // first is called.
            distance += costOfLeavingOut;
            continue;
        }
        const Fit fit = parameter.fits(lua, index);
        if (fit == Fit::No) return unsuitable;
        if (fit == Fit::Loose) ++distance;
    }
    return distance;
}

[[noreturn]] void ThrowUnsuitable(lua_State* lua, std::span<const Overload* const> overloads) {
    std::vector<std::string> expected;
    for (const Overload* overload : overloads) {
        std::vector<std::string> names;
        for (const Parameter& parameter : overload->parameters) names.push_back(parameter.name());
        expected.push_back(Join(names, ", "));
    }
    std::vector<std::string> given;
    for (int index = 1; index <= Top(lua); ++index) given.push_back(TypeNameAt(lua, index));
    // Reads like "expected (integer, string) or (boolean), got (nil)"; an overload without
    // parameters shows as "()".
    throw Error("expected ({}), got ({})", Join(expected, ") or ("), Join(given, ", "));
}

int CallOperation(lua_State* lua) {
    const auto& operation = *static_cast<const Operation*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const void* instance = operation.owner ? operation.owner->instance : nullptr;
    // A script may write a colon where a dot would do, which passes the instance as the first
    // argument. Removing it moves the real arguments down to index 1, where Distance starts to
    // count.
    if (instance && lua_topointer(lua, 1) == instance) lua_remove(lua, 1);
    return Boundary(lua, operation.name, [&] { return Invoke(lua, operation.overloads); });
}

/// A function without a name, which the script that holds it keeps alive.
struct Callback {
    explicit Callback(Overload only) : overload(std::move(only)) {}

    Overload overload;
    // Points at the member above, so a Callback must stay where it was built; PushOverload builds
    // it in place on the heap.
    Operation operation{"callback", {&overload}};
};

}  // namespace

int Invoke(lua_State* lua, std::span<const Overload* const> overloads) {
    const int given = lua_gettop(lua);
    const Overload* best = nullptr;
    int shortest = unsuitable;
    for (const Overload* overload : overloads) {
        const int distance = Distance(lua, *overload, given);
        // On a tie the earlier overload stays.
        if (distance >= shortest) continue;
        best = overload;
        shortest = distance;
        if (distance == 0) break;
    }
    if (!best) ThrowUnsuitable(lua, overloads);
    return best->invoke(lua, best->function.get());
}

void PushOperation(lua_State* lua, const Operation& operation) {
    lua_pushlightuserdata(lua, const_cast<Operation*>(&operation));
    lua_pushcclosure(lua, CallOperation, 1);
}

void PushOverload(lua_State* lua, Overload overload) {
    const auto callback = std::make_shared<Callback>(std::move(overload));
    lua_pushlightuserdata(lua, &callback->operation);
    // Lua does not manage what a light userdata points to. CallOperation reads only the first
    // upvalue; this second one keeps the Callback alive as long as the closure.
    Push(lua, callback);
    lua_pushcclosure(lua, CallOperation, 2);
}

void PushErrorMessage(lua_State* lua, std::string_view operation, std::string_view problem) {
    // Puts the position of the calling script code, where Lua knows it, in front of the message.
    luaL_where(lua, 1);
    PushString(lua, fmt::format("{}: {}", operation, problem));
    lua_concat(lua, 2);
}

int Raise(lua_State* lua) {
    // lua_error does not return. Boundary calls this after its catch block, when the exception
    // object is already gone.
    return lua_error(lua);
}

}  // namespace lantern::lua
