/*
 * Keeps C++ objects inside Lua userdata and finds them again. PushObject reuses the userdata
 * already known for an identity or makes a new box, whose metatable has CollectObject destroy the
 * contents. For arguments, FitsObject must have accepted a value before ReadObject or ReadOwner
 * takes it, since these do not check its type again.
 */
#include "platform/lua/object.h"

#include <lua.hpp>

#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

/// Its address tells our userdata from those of other modules.
constexpr char boxMark = 0;

struct Box {
    const char* mark;
    Object object;
};

// The lineage includes the object's own class, so an exact match is found here too. Null means the
// types are unrelated.
const ClassInfo::Ancestor* FindAncestor(const Object& object, const std::type_info& type) {
    for (const auto& ancestor : object.type->lineage) {
        if (*ancestor.type->cppType == type) return &ancestor;
    }
    return nullptr;
}

void PushNewBox(lua_State* lua, Object object) {
    ClassInfo& type = *object.type;
    // Lua frees this memory without running destructors. The metatable is set only after the box
    // is complete, as its `__gc` destroys the object.
    new (lua_newuserdata(lua, sizeof(Box))) Box{&boxMark, std::move(object)};
    PushMetatable(lua, type);
    lua_setmetatable(lua, -2);
}

// One table per class, because an object and its first field can share an address and still need
// separate userdata. Weak values let Lua collect what scripts have dropped.
void PushUserdataTable(lua_State* lua, ClassInfo& type) {
    if (type.userdata == 0) {
        PushWeakValuedTable(lua);
        type.userdata = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    lua_rawgeti(lua, LUA_REGISTRYINDEX, type.userdata);
}

}  // namespace

void PushWeakValuedTable(lua_State* lua) {
    lua_newtable(lua);
    lua_createtable(lua, 0, 1);
    lua_pushliteral(lua, "v");
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
}

void PushObject(lua_State* lua, Object object, const void* identity) {
    if (!identity) return PushNewBox(lua, std::move(object));

    PushUserdataTable(lua, *object.type);
    lua_pushlightuserdata(lua, const_cast<void*>(identity));
    lua_rawget(lua, -2);
    // A destroyed object may have left its address to this one.
    if (Object* known = ObjectAt(lua, -1); known && !known->lifetime.Ended()) {
        // All references in scripts share this userdata, so one writable push makes it writable
        // for all of them, and a later read-only push does not take that back.
        known->readOnly = known->readOnly && object.readOnly;
        if (!known->lifetime.owner) known->lifetime.owner = std::move(object.lifetime.owner);
    } else {
        lua_pop(lua, 1);
        PushNewBox(lua, std::move(object));
        lua_pushlightuserdata(lua, const_cast<void*>(identity));
        lua_pushvalue(lua, -2);
        // Replaces the entry of an ended object, if there was one. The table lies below the box,
        // the key and the second reference to the box, hence -4.
        lua_rawset(lua, -4);
    }
    lua_remove(lua, -2);
}

Object* ObjectAt(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    // The size is compared before the mark is read, since a foreign userdata may be too small to
    // hold one. A light userdata has length 0 and fails here.
    return box && lua_objlen(lua, index) == sizeof(Box) && box->mark == &boxMark ? &box->object : nullptr;
}

int CollectObject(lua_State* lua) {
    if (ObjectAt(lua, 1)) {
        // Another finaliser can still reach the userdata, and must find no object in it.
        auto* box = static_cast<Box*>(lua_touserdata(lua, 1));
        // Cleared before the destructor runs, so that ObjectAt already answers null for anything
        // the destruction sets off, and a second call does nothing.
        box->mark = nullptr;
        box->object.~Object();
    }
    return 0;
}

// An object of a derived class fits its base loosely, and its own class exactly. A destroyed
// object still fits; ReadObject then throws and names its class.
Fit FitsObject(lua_State* lua, int index, const std::type_info& type, bool toChange) {
    const Object* object = ObjectAt(lua, index);
    if (!object || (toChange && object->readOnly)) return Fit::No;
    const auto* ancestor = FindAncestor(*object, type);
    if (!ancestor) return Fit::No;
    return ancestor->type == object->type ? Fit::Exact : Fit::Loose;
}

void CheckAlive(const Object& object) {
    if (object.lifetime.Ended()) throw Error("the {} has been destroyed", object.type->name);
}

void* ReadObject(lua_State* lua, int index, const std::type_info& type) {
    const Object& object = static_cast<Box*>(lua_touserdata(lua, index))->object;
    CheckAlive(object);
    // Moves to the base's part: for a base at offset 16, the result is the object's address plus
    // 16.
    return static_cast<char*>(object.address) + FindAncestor(object, type)->offset;
}

// The reference points into the userdata, so copy the pointer to keep it beyond the userdata's
// life.
const std::shared_ptr<const void>& ReadOwner(lua_State* lua, int index) {
    const Object& object = *ObjectAt(lua, index);
    if (!object.lifetime.owner) throw Error("the {} cannot be shared", object.type->name);
    return object.lifetime.owner;
}

}  // namespace lantern::lua
