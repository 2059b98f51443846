#include "platform/lua/tables.h"

#include <lua.hpp>

#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

void PushItems(lua_State* lua, const ScriptList& list, bool readOnly) {
    lua_createtable(lua, list.Count(), 0);
    for (int position = 0; position < list.Count(); ++position) {
        list.PushAt(lua, position, readOnly);
        lua_rawseti(lua, -2, position + 1);
    }
}

void PushEntries(lua_State* lua, const ScriptDictionary& dictionary) {
    lua_createtable(lua, dictionary.Count(), 0);
    for (int position = 0; position < dictionary.Count(); ++position) {
        lua_createtable(lua, 0, 2);
        dictionary.PushEntry(lua, position);
        lua_setfield(lua, -3, "Value");
        lua_setfield(lua, -2, "Key");
        lua_rawseti(lua, -2, position + 1);
    }
}

// The two conversions run as Lua functions, since reading a property or storing under a key can raise a Lua error.

int TableOf(lua_State* lua) {
    const Slot value{lua, 1};
    const Object* object = ObjectAt(lua, 1);
    if (!object) {
        if (KindAt(lua, 1) != Kind::Table) ThrowMismatch(lua, 1, "a collection or an object");
    } else if (value.Is<ScriptList>()) {
        PushItems(lua, Stack<ScriptList>::Read(lua, 1), object->readOnly);
    } else if (value.Is<ScriptDictionary>()) {
        PushEntries(lua, Stack<ScriptDictionary>::Read(lua, 1));
    } else {
        lua_newtable(lua);
        for (const std::string& name : FieldNames(*object)) {
            lua_getfield(lua, 1, name.c_str());
            lua_setfield(lua, -2, name.c_str());
        }
    }
    return 1;
}

int DictOf(lua_State* lua) {
    const ScriptDictionary& dictionary = *Read<const ScriptDictionary*>(lua, 1);
    lua_createtable(lua, dictionary.Count(), dictionary.Count());
    for (int position = 0; position < dictionary.Count(); ++position) {
        dictionary.PushEntry(lua, position);
        lua_rawset(lua, -3);
    }
    return 1;
}

Table Convert(const Value& value, lua_CFunction conversion) {
    if (!value) return {};
    lua_State* lua = MainThread();
    const StackGuard guard(lua);
    lua_pushcfunction(lua, conversion);
    value.Push(lua);
    ProtectedCall(lua, 1);
    return detail::ReadTop<Table>(lua);
}

}  // namespace

Table detail::ConvertToTable(const Value& value) {
    return Convert(value, [](lua_State* lua) { return Boundary(lua, "ToTable", [lua] { return TableOf(lua); }); });
}

Table detail::ConvertToDict(const Value& dictionary) {
    return Convert(dictionary, [](lua_State* lua) { return Boundary(lua, "ToDict", [lua] { return DictOf(lua); }); });
}

}  // namespace lantern::lua
