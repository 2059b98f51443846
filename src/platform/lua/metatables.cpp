// Reading and writing the members of objects and of classes. Each metamethod has its class as the first upvalue.

#include <lua.hpp>

#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

// Where Lua puts the arguments of `__index` and `__newindex`. For `__call`, index 1 is the class
// table and the script's arguments follow it.
constexpr int selfIndex = 1;
constexpr int keyIndex = 2;
constexpr int valueIndex = 3;
/// A table from names to what they were found to mean: a function, or a pointer to a `Meaning`.
constexpr int cacheIndex = lua_upvalueindex(2);

// Reads the upvalue of the running C function, so it works only while one of the metamethods made
// by PushNewMetatable is being called.
ClassInfo& OwnClass(lua_State* lua) {
    return *static_cast<ClassInfo*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

/// Pushes the operation that the key names, the `Meaning` of its field or property, or nil.
void PushMeaning(lua_State* lua) {
    lua_pushvalue(lua, keyIndex);
    lua_rawget(lua, cacheIndex);
    // One value is on top whichever way this function ends. Here it is the cached meaning, or nil
    // for a key that is not a string; an unknown name also leaves nil and is not cached, so it is
    // looked up afresh each time.
    if (!lua_isnil(lua, -1) || KindAt(lua, keyIndex) != Kind::String) return;

    Meaning* meaning = OwnClass(lua).Find(ReadString(lua, keyIndex));
    if (!meaning) return;
    lua_pop(lua, 1);
    // A field or property is cached as a bare pointer, so a `Meaning` must stay at its address for
    // as long as the metatable lives.
    meaning->data ? lua_pushlightuserdata(lua, meaning) : PushOperation(lua, meaning->operation);
    lua_pushvalue(lua, keyIndex);
    lua_pushvalue(lua, -2);
    lua_rawset(lua, cacheIndex);
}

// lua_touserdata gives null for a function or nil, so those answers of PushMeaning come out as
// null here.
const Meaning* DataOnTop(lua_State* lua) {
    const auto* meaning = static_cast<const Meaning*>(lua_touserdata(lua, -1));
    return meaning && meaning->data ? meaning : nullptr;
}

// The class must match exactly, and a derived one is refused: the offsets in a `Meaning` are
// counted from the start of an object of the class in the upvalue.
const Object& Self(lua_State* lua) {
    const Object* object = ObjectAt(lua, selfIndex);
    if (!object || object->type != &OwnClass(lua)) ThrowMismatch(lua, selfIndex, OwnClass(lua).name);
    CheckAlive(*object);
    return *object;
}

const Object& WritableSelf(lua_State* lua) {
    const Object& object = Self(lua);
    if (object.readOnly) throw Error("the {} is read-only", object.type->name);
    return object;
}

// Adds both byte offsets to the object's address: with offsets 16 and 8, an object at 1000 has the
// field at 1024.
void* FieldAddress(const Object& object, const Meaning& meaning) {
    return static_cast<char*>(object.address) + meaning.offset + meaning.data->offset;
}

int Get(lua_State* lua, const Meaning& meaning) {
    const Member& member = *meaning.data;
    // A field needs an object. When the key was looked up on a class table, Self finds none there
    // and throws.
    if (member.field) {
        const Object& object = Self(lua);
        member.field->push(lua, FieldAddress(object, meaning), object);
        return 1;
    }
    // Cuts the stack down to the getter's own arguments: the object, or nothing for a member of
    // the class. The key and the cached pointer go.
    lua_settop(lua, member.ofClass ? 0 : selfIndex);
    return Invoke(lua, std::array{&*member.get});
}

int Set(lua_State* lua, const Meaning& meaning) {
    const Member& member = *meaning.data;
    if (member.field ? !member.field->assign : !member.set) throw Error("it cannot be set");
    if (member.field) {
        member.field->assign(FieldAddress(WritableSelf(lua), meaning), {lua, valueIndex});
        return 0;
    }
    // Turns object, key, value into the setter's arguments: first the pointer above the value is
    // dropped, then the key, and for a member of the class the object too, which leaves the value
    // alone.
    lua_settop(lua, valueIndex);
    lua_remove(lua, keyIndex);
    if (member.ofClass) lua_remove(lua, selfIndex);
    return Invoke(lua, std::array{&*member.set});
}

std::string ShownKey(lua_State* lua) {
    if (KindAt(lua, keyIndex) == Kind::String) return fmt::format("\"{}\"", ReadString(lua, keyIndex));
    return "named by a " + TypeNameAt(lua, keyIndex);
}

/// Offers the key to the run-time fields of the class and of its bases, until `use` answers true.
template <class Use>
void UseRunTimeField(lua_State* lua, const Object& object, Use use) {
    for (const auto& [ancestor, offset] : object.type->lineage) {
        if (!ancestor->runTimeFields) continue;
        // The same object seen as its base: the address moves to the base's part, while lifetime
        // and read-only state carry over, so that what is pushed from it obeys the same limits.
        const Object part{ancestor, static_cast<char*>(object.address) + offset, object.lifetime, object.readOnly};
        if (use(*ancestor->runTimeFields, part)) return;
    }
    throw Error("there is no field {}", ShownKey(lua));
}

// Declared members come before run-time fields and hide those of the same name. A function is
// returned without looking at the object, so a method can be fetched even from a destroyed one.
int IndexObject(lua_State* lua) {
    PushMeaning(lua);
    if (lua_isfunction(lua, -1)) return 1;
    if (const Meaning* data = DataOnTop(lua))
        return Boundary(lua, data->operation.name, [&] { return Get(lua, *data); });
    return Boundary(lua, OwnClass(lua).name, [lua] {
        UseRunTimeField(lua, Self(lua), [lua](const RunTimeFields& fields, const Object& self) {
            return fields.Push(self, {lua, keyIndex});
        });
        return 1;
    });
}

// A function is not data, so assigning to the name of a method goes on to the run-time fields and
// throws if none of them takes it.
int AssignToObject(lua_State* lua) {
    PushMeaning(lua);
    if (const Meaning* data = DataOnTop(lua))
        return Boundary(lua, data->operation.name, [&] { return Set(lua, *data); });
    return Boundary(lua, OwnClass(lua).name, [lua] {
        // WritableSelf comes first, so a read-only object is reported as such even when the key
        // names nothing.
        UseRunTimeField(lua, WritableSelf(lua), [lua](const RunTimeFields& fields, const Object& self) {
            return fields.Assign(self, {lua, keyIndex}, {lua, valueIndex});
        });
        return 0;
    });
}

// Uses ObjectAt instead of Self, so that printing a destroyed object gives a text and not an
// error.
int ShowObject(lua_State* lua) {
    const Object* object = ObjectAt(lua, selfIndex);
    const std::string& name = OwnClass(lua).name;
    const bool alive = object && !object->lifetime.Ended();
    PushString(lua, alive ? fmt::format("{}: {}", name, object->address) : "destroyed " + name);
    return 1;
}

int IndexClass(lua_State* lua) {
    PushMeaning(lua);
    if (const Meaning* data = DataOnTop(lua))
        return Boundary(lua, data->operation.name, [&] { return Get(lua, *data); });
    // Only functions are stored in the class table. A variable has to reach Get on each read,
    // since a stored copy would hide later changes. An unknown name gives nil.
    if (lua_isfunction(lua, -1) && lua_istable(lua, selfIndex)) {
        // From now on Lua finds the operation without asking.
        lua_pushvalue(lua, keyIndex);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, selfIndex);
    }
    return 1;
}

/// Scripts may give a class functions and tables of their own. Any other value is a misspelt variable.
int AssignToClass(lua_State* lua) {
    PushMeaning(lua);
    if (const Meaning* data = DataOnTop(lua))
        return Boundary(lua, data->operation.name, [&] { return Set(lua, *data); });
    return Boundary(lua, OwnClass(lua).name, [lua] {
        const bool extends = lua_isfunction(lua, valueIndex) || lua_istable(lua, valueIndex);
        if (!extends || !lua_istable(lua, selfIndex)) throw Error("there is no variable {}", ShownKey(lua));
        // Leaves just table, key and value for the raw store, which must be raw because a plain
        // one would call this metamethod again. IndexObject does not look in this table, so
        // objects do not gain the function.
        lua_settop(lua, valueIndex);
        lua_rawset(lua, selfIndex);
        return 0;
    });
}

/// `Class(...)` is `Class.New(...)`.
int Construct(lua_State* lua) {
    // Without the class table, the stack holds exactly the arguments for `New`. The class itself
    // is still known from the upvalue.
    lua_remove(lua, selfIndex);
    const Meaning* constructor = OwnClass(lua).Find("New");
    return Boundary(lua, OwnClass(lua).name, [&] {
        if (!constructor) throw Error("scripts cannot make one");
        return Invoke(lua, constructor->operation.overloads);
    });
}

// The order of the two pushes fixes the upvalues that OwnClass and `cacheIndex` read. Each
// metamethod gets a cache of its own, and `type` is held by address, so it must outlive the
// metatable.
void PushNewMetatable(lua_State* lua, ClassInfo& type, std::initializer_list<luaL_Reg> metamethods) {
    lua_newtable(lua);
    for (const auto& [name, function] : metamethods) {
        lua_pushlightuserdata(lua, &type);
        lua_newtable(lua);
        lua_pushcclosure(lua, function, 2);
        lua_setfield(lua, -2, name);
    }
}

/// Puts Lua in front of the `__index` of the metatable on top, so that calling a known method enters C++ only once.
void ShortenMethodLookup(lua_State* lua) {
    // The chunk takes the C++ `__index` and its cache as arguments and keeps the global `type` in
    // a local, so the base library must be open by now. The first use of a method goes through
    // C++, which fills the cache; the next is answered in Lua. A cached pointer is a userdata and
    // still goes to C++.
    luaL_loadstring(lua, R"lua(
        local type, index, cache = type, ...
        return function(self, key)
            local known = cache[key]
            if type(known) == "function" then return known end
            return index(self, key)
        end)lua");
    lua_getfield(lua, -2, "__index");
    // Upvalue 2 is the very table that PushMeaning writes to; a copy would never see new entries.
    lua_getupvalue(lua, -1, 2);
    lua_call(lua, 2, 1);
    lua_setfield(lua, -2, "__index");
}

}  // namespace

void PushMetatable(lua_State* lua, ClassInfo& type) {
    // 0 means not built yet. The reference is good only in the registry it came from, so a
    // `ClassInfo` belongs to one Lua state and its coroutines.
    if (type.metatable == 0) {
        PushNewMetatable(lua, type,
                         {{"__index", IndexObject},
                          {"__newindex", AssignToObject},
                          {"__tostring", ShowObject},
                          {"__gc", CollectObject}});
        ShortenMethodLookup(lua);
        type.metatable = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, type.metatable);
}

// Builds a new table on each call and keeps no reference to it, so holding on to it is up to the
// caller.
void PushClassTable(lua_State* lua, ClassInfo& type) {
    lua_newtable(lua);
    PushNewMetatable(lua, type, {{"__index", IndexClass}, {"__newindex", AssignToClass}, {"__call", Construct}});
    lua_setmetatable(lua, -2);
}

}  // namespace lantern::lua
