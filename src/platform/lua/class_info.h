#pragma once

// What the layer knows of each class. Only the layer's own sources include this.

#include <list>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/lua/operation.h"
#include "platform/lua/value.h"

namespace lantern::lua {

/// What one class declares under one name: a field, a property or operations.
struct Member {
    const FieldAccess* field = nullptr;
    ptrdiff_t offset = 0;
    std::optional<Overload> get;
    std::optional<Overload> set;
    /// The accessors take no object.
    bool ofClass = false;
    std::list<Overload> overloads;

    bool IsData() const { return field || get; }
};

/// What a name means in a class, its bases counted. Kept up to date as members are added, since scripts hold it.
struct Meaning {
    Operation operation;
    /// Null for an operation.
    const Member* data = nullptr;
    /// Where the class that declares `data` lies in the object.
    ptrdiff_t offset = 0;
};

struct ClassInfo {
    struct Ancestor {
        ClassInfo* type;
        ptrdiff_t offset;
    };

    /// Null when nothing has that name.
    Meaning* Find(std::string_view memberName);
    /// To be called after a member was added or changed.
    void Changed(std::string_view memberName);

    std::string name;
    /// `void` for a facade.
    const std::type_info* cppType = &typeid(void);
    bool described = false;
    /// The class itself, then its bases, nearer ones first.
    std::vector<Ancestor> lineage{{this, 0}};
    std::vector<ClassInfo*> descendants;
    std::map<std::string, Member, std::less<>> members;
    std::map<std::string, Meaning, std::less<>> meanings;
    std::unique_ptr<RunTimeFields> runTimeFields;
    /// The class table of a facade that is its own `Instance`.
    const void* instance = nullptr;

    /// Registry references, made on first use: the objects' metatable, and the weak table of their userdata.
    int metatable = 0;
    int userdata = 0;
};

/// The classes of one state.
struct Classes {
    std::unordered_map<std::type_index, ClassInfo> byType;
    std::list<ClassInfo> facades;
    std::map<std::string, ClassInfo*, std::less<>> byName;
    /// Holds the global functions.
    ClassInfo globals;
};

/// The fields and properties of an object. Throws when it has been destroyed.
std::vector<std::string> FieldNames(const Object& object);
void CheckAlive(const Object& object);

/// Pushes the metatable of the class's objects.
void PushMetatable(lua_State* lua, ClassInfo& type);
/// Pushes a new table that offers the operations and variables of the class.
void PushClassTable(lua_State* lua, ClassInfo& type);
void PushWeakValuedTable(lua_State* lua);
/// The `__gc` of every object.
int CollectObject(lua_State* lua);

}  // namespace lantern::lua
