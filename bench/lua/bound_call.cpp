// A bound call may cost twice as much as a hand-written `lua_CFunction` that checks the same arguments.

#include <benchmark/benchmark.h>
#include <lua.hpp>

#include "platform/lua/binding.h"

namespace lantern {
namespace {

// Compares calls from Lua into C++ made through hand-written functions with the same calls made
// through the binding layer. Each pair of benchmarks runs an identical Lua loop and differs only
// in which binder has filled the globals `Price` and `purse`. The loop is compiled once, and
// running it many times per entry from C++ keeps the cost of starting it small beside that of the
// calls.
constexpr int callsPerRun = 1000;

// Uses every argument, so that none can go unconverted: a count of 7, 0.5 and "sword" give 7 + 0 +
// 5 = 12.
int Price(int count, float discount, std::string_view name) {
    return count + static_cast<int>(discount) + static_cast<int>(name.size());
}

struct Purse {
    int coins = 0;
    int Add(int amount) { return coins += amount; }
};

int PriceByHand(lua_State* lua) {
    if (lua_gettop(lua) != 3) return luaL_error(lua, "expected three arguments");
    // `luaL_checktype` looks at the actual type, so a string such as "5" is refused, where
    // `luaL_checknumber` would convert it.
    luaL_checktype(lua, 1, LUA_TNUMBER);
    luaL_checktype(lua, 2, LUA_TNUMBER);
    luaL_checktype(lua, 3, LUA_TSTRING);
    size_t size = 0;
    // The pointer belongs to Lua and stays valid while the string is on the stack, which lasts
    // through the call of `Price`.
    const char* name = lua_tolstring(lua, 3, &size);
    lua_pushinteger(lua, Price(Truncate(lua_tonumber(lua, 1)), static_cast<float>(lua_tonumber(lua, 2)), {name, size}));
    return 1;
}

int AddByHand(lua_State* lua) {
    if (lua_gettop(lua) != 2) return luaL_error(lua, "expected two arguments");
    auto* purse = static_cast<Purse*>(luaL_checkudata(lua, 1, "PurseByHand"));
    luaL_checktype(lua, 2, LUA_TNUMBER);
    lua_pushinteger(lua, purse->Add(Truncate(lua_tonumber(lua, 2))));
    return 1;
}

void BindByHand(lua::State& scripts) {
    lua_State* lua = scripts.Raw();
    lua_register(lua, "Price", PriceByHand);
    // Lua owns this memory. The metatable has no `__gc`, which suffices because a Purse has
    // nothing to destroy.
    new (lua_newuserdata(lua, sizeof(Purse))) Purse;
    luaL_newmetatable(lua, "PurseByHand");
    lua_newtable(lua);
    lua_pushcfunction(lua, AddByHand);
    lua_setfield(lua, -2, "Add");
    // Takes the method table off the stack and leaves the metatable on top; the next two calls
    // take off the metatable and then the purse, so the stack ends as it began.
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "purse");
}

void BindByLayer(lua::State& scripts) {
    scripts.SetGlobal("Price", &Price);
    lua::Class<Purse>(scripts).Method("Add", &Purse::Add);
    scripts.SetGlobal("purse", std::make_shared<Purse>());
}

// Each run counts as 1,000 iterations, so the reported time is that of one call with its share of
// the loop.
void Call(benchmark::State& state, void (*bind)(lua::State&), const char* call) {
    const SingletonScope scope;
    lua::State& scripts = lua::State::Instance();
    bind(scripts);
    const lua::Function run = scripts.Load(fmt::format("for i = 1, {} do {} end", callsPerRun, call), "calls");
    while (state.KeepRunningBatch(callsPerRun)) run.Call();
}
BENCHMARK_CAPTURE(Call, function_by_hand, BindByHand, "Price(i, 0.5, 'sword')");
BENCHMARK_CAPTURE(Call, function_bound, BindByLayer, "Price(i, 0.5, 'sword')");
BENCHMARK_CAPTURE(Call, method_by_hand, BindByHand, "purse:Add(i)");
BENCHMARK_CAPTURE(Call, method_bound, BindByLayer, "purse:Add(i)");

}  // namespace
}  // namespace lantern
