#include "platform/lua/value.h"

#include <lua.hpp>

#include "platform/lua/state.h"

namespace lantern::lua {
namespace {

/// Lua watches its own stack but not ours, which endless calls back and forth would overflow.
constexpr int deepestNesting = 150;

int AddTraceback(lua_State* lua) {
    if (lua_isstring(lua, 1) == 0 && (luaL_callmeta(lua, 1, "__tostring") == 0 || lua_isstring(lua, -1) == 0)) {
        lua_pushfstring(lua, "a %s was raised as an error", luaL_typename(lua, 1));
    }
    luaL_traceback(lua, lua, lua_tostring(lua, -1), 1);
    return 1;
}

/// Runs `function` protected, on the `arguments` on top of the stack.
void CallOn(lua_State* lua, int arguments, lua_CFunction function) {
    lua_pushcfunction(lua, function);
    lua_insert(lua, -arguments - 1);
    ProtectedCall(lua, arguments);
}

}  // namespace

lua_State* MainThread() {
    return State::Instance().Raw();
}

void ProtectedCall(lua_State* lua, int arguments) {
    static int nesting = 0;
    if (nesting == deepestNesting) throw Error("calls into scripts are nested {} deep", nesting);

    const int handler = lua_gettop(lua) - arguments;
    lua_pushcfunction(lua, AddTraceback);
    lua_insert(lua, handler);
    ++nesting;
    const int status = lua_pcall(lua, arguments, 1, handler);
    --nesting;
    lua_remove(lua, handler);
    if (status != 0) throw Error("{}", ReadString(lua, -1));
}

struct Value::Reference {
    explicit Reference(Slot slot) : home(State::Instance().WhileOpen()) {
        lua_pushvalue(slot.lua, slot.index);
        id = luaL_ref(slot.lua, LUA_REGISTRYINDEX);
    }
    ~Reference() {
        if (*home) luaL_unref(*home, LUA_REGISTRYINDEX, id);
    }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    std::shared_ptr<lua_State* const> home;
    int id;
};

Value::Value(Slot slot) : reference_(IsNil(slot.lua, slot.index) ? nullptr : std::make_shared<Reference>(slot)) {}

Value::operator bool() const {
    return reference_ && *reference_->home;
}

bool Value::IsTrue() const {
    return *this && (!Is<bool>() || As<bool>());
}

std::string Value::ToString() const {
    return State::Instance().Global<Function>("tostring").Call<std::string>(*this);
}

void Value::Push(lua_State* lua) const {
    *this ? lua_rawgeti(lua, LUA_REGISTRYINDEX, reference_->id) : lua_pushnil(lua);
}

bool Value::operator==(const Value& other) const {
    if (!*this || !other) return !*this && !other;
    lua_State* lua = Home("value");
    const StackGuard guard(lua);
    Push(lua);
    other.Push(lua);
    return lua_rawequal(lua, -1, -2) != 0;
}

lua_State* Value::Home(const char* what) const {
    if (!*this) throw Error("the script {} is absent", what);
    return *reference_->home;
}

int Table::Length() const {
    lua_State* lua = Home("table");
    const StackGuard guard(lua);
    Push(lua);
    return static_cast<int>(lua_objlen(lua, -1));
}

std::vector<std::pair<Value, Value>> Table::Entries() const {
    lua_State* lua = Home("table");
    const StackGuard guard(lua);
    Push(lua);
    const int table = Top(lua);
    std::vector<std::pair<Value, Value>> entries;
    for (lua_pushnil(lua); lua_next(lua, table) != 0; lua_pop(lua, 1)) {
        entries.emplace_back(Slot{lua, table + 1}, Slot{lua, table + 2});
    }
    return entries;
}

void Table::Lookup(lua_State* lua) const {
    Push(lua);
    lua_insert(lua, -2);
    if (lua_getmetatable(lua, -2) == 0) return lua_rawget(lua, -2);
    lua_pop(lua, 1);
    CallOn(lua, 2, [](lua_State* inner) {
        lua_gettable(inner, 1);
        return 1;
    });
}

void Table::Store(lua_State* lua) const {
    Push(lua);
    lua_insert(lua, -3);
    CallOn(lua, 3, [](lua_State* inner) {
        lua_settable(inner, 1);
        return 0;
    });
}

Value Function::CallWith(std::span<const Value> args) const {
    lua_State* lua = Home("function");
    const int count = static_cast<int>(args.size());
    if (lua_checkstack(lua, count + LUA_MINSTACK) == 0) throw Error("{} arguments are too many for a script", count);
    const StackGuard guard(lua);
    Push(lua);
    for (const Value& argument : args) argument.Push(lua);
    ProtectedCall(lua, count);
    return detail::ReadTop<Value>(lua);
}

}  // namespace lantern::lua
