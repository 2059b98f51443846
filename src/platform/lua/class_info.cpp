/*
 * Keeps what the layer knows of each class and resolves member names against it. `ClassOf` creates
 * an entry on first use and copies in the lineage of its bases; the Add functions then declare
 * members on it. `Find` works out what a name means across the lineage and caches it, and
 * `Changed` refreshes such cached meanings in the class and its descendants. Scripts may hold
 * pointers to entries and meanings, so these live in node-based containers and are updated in
 * place.
 */
#include "platform/lua/class_info.h"

#include <cxxabi.h>

#include <lua.hpp>

#include "base/type_name.h"
#include "platform/lua/state.h"

namespace lantern::lua {
namespace {

/// The direct bases, from the compiler's own type information: no binding has to list them, and an object of a class
/// that nobody bound still has the members of its bases.
std::vector<ClassInfo::Ancestor> BasesOf(const std::type_info& type) {
    std::vector<ClassInfo::Ancestor> bases;
    // This kind of type information stands for a single, public, non-virtual base at offset 0.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        bases.push_back({&ClassOf(*single->__base_type), 0});
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (const auto& base : std::span(&several->__base_info[0], several->__base_count)) {
            // A virtual base has no offset that is the same for every complete object, and a
            // private one is not open to outside code, so both are left out.
            if (base.__is_public_p() && !base.__is_virtual_p()) {
                bases.push_back({&ClassOf(*base.__base_type), base.__offset()});
            }
        }
    }
    return bases;
}

// The base's lineage is complete already, so one pass reaches all ancestors. Offsets add up: a
// base at 16 whose own base lies at 8 gives 24. Registering with each ancestor lets `Changed`
// reach every descendant without recursion.
void Inherit(ClassInfo& type, ClassInfo::Ancestor base) {
    for (const auto& [ancestor, offset] : base.type->lineage) {
        type.lineage.push_back({ancestor, base.offset + offset});
        ancestor->descendants.push_back(&type);
    }
}

/// A field or property hides what the bases have under its name; operations are merged with theirs.
bool Resolve(const ClassInfo& type, std::string_view name, Meaning& meaning) {
    // `meaning` may be a cached one that is being refreshed, so the old result is cleared first.
    meaning.data = nullptr;
    auto& overloads = meaning.operation.overloads;
    overloads.clear();
    for (const auto& [ancestor, offset] : type.lineage) {
        const auto found = ancestor->members.find(name);
        if (found == ancestor->members.end()) continue;
        // Data counts only while no nearer class has offered operations; a nearer operation thus
        // hides a base's field.
        if (found->second.IsData() && overloads.empty()) {
            meaning.data = &found->second;
            meaning.offset = offset;
            return true;
        }
        // The pointers stay valid as more overloads are added, because a member keeps them in a
        // `std::list`.
        for (const Overload& overload : found->second.overloads) overloads.push_back(&overload);
    }
    return !overloads.empty();
}

Member& Declare(ClassInfo& type, std::string_view name) {
    // An existing member is returned as it is, so operations declared under one name from several
    // places accumulate.
    return type.members.try_emplace(std::string(name)).first->second;
}

void AddAccessors(ClassInfo& type, std::string_view name, Overload get, std::optional<Overload> set, bool ofClass) {
    Member& member = Declare(type, name);
    // `field` is cleared so that the accessors replace a field declared earlier under this name.
    member.field = nullptr;
    member.get = std::move(get);
    member.set = std::move(set);
    member.ofClass = ofClass;
    type.Changed(name);
}

}  // namespace

Meaning* ClassInfo::Find(std::string_view memberName) {
    if (const auto known = meanings.find(memberName); known != meanings.end()) return &known->second;
    Meaning meaning;
    // A miss is not cached, so a member added later is found by the next call.
    if (!Resolve(*this, memberName, meaning)) return nullptr;
    meaning.operation.name = name.empty() ? std::string(memberName) : fmt::format("{}.{}", name, memberName);
    meaning.operation.owner = this;
    return &meanings.emplace(memberName, std::move(meaning)).first->second;
}

void ClassInfo::Changed(std::string_view memberName) {
    const auto update = [memberName](ClassInfo& type) {
        // Names that nobody has looked up yet need no update; `Find` will resolve them when asked.
        const auto known = type.meanings.find(memberName);
        if (known != type.meanings.end()) Resolve(type, memberName, known->second);
    };
    update(*this);
    for (ClassInfo* descendant : descendants) update(*descendant);
}

ClassInfo& ClassOf(const std::type_info& type, void (*describe)(ClassInfo&)) {
    const auto [entry, isNew] = State::Instance().KnownClasses().byType.try_emplace(type);
    // Describing bases can add classes and rehash the map. That invalidates iterators but not
    // references, so the work goes on through `info`.
    ClassInfo& info = entry->second;
    if (isNew) {
        info.name = TypeName(type);
        info.cppType = &type;
        for (const auto& base : BasesOf(type)) Inherit(info, base);
    }
    // Marked as described before `describe` runs, so a nested call for the same class does not
    // start it again. A class first met as a mere base, without a description, still gets one here
    // later.
    if (describe && !std::exchange(info.described, true)) describe(info);
    return info;
}

std::string ClassName(const std::type_info& type) {
    return ClassOf(type).name;
}

ClassInfo& Publish(ClassInfo& type, std::string_view name) {
    State& state = State::Instance();
    // A reference into the map, so that the assignment below also registers the name.
    ClassInfo*& named = state.KnownClasses().byName.try_emplace(std::string(name)).first->second;
    if (named == &type) return type;
    // Only a facade, whose `cppType` is `void`, may give up its name to a class.
    if (named && *named->cppType != typeid(void)) throw Error("two classes are bound as {}", name);
    // Another file has bound operations under this name already.
    if (named) Inherit(type, {named, 0});
    named = &type;
    type.name = name;

    lua_State* lua = state.Raw();
    const StackGuard guard(lua);
    PushClassTable(lua, type);
    const auto table = detail::ReadTop<Table>(lua);
    // Keep what has been nested under this name, such as an enumeration.
    if (const auto earlier = state.Global<Table>(name)) {
        for (const auto& [key, value] : earlier.Entries()) table.Set(key, value);
    }
    state.SetGlobal(name, table);
    return type;
}

ClassInfo& FacadeNamed(std::string_view name) {
    Classes& classes = State::Instance().KnownClasses();
    // This may be a real class published under the name, so a facade and a class can share it
    // whichever is bound first.
    if (const auto found = classes.byName.find(name); found != classes.byName.end()) return *found->second;
    // A `ClassInfo` holds its own address in `lineage`, so it must not move; the list keeps it in
    // place.
    return Publish(classes.facades.emplace_back(), name);
}

std::vector<std::string> FieldNames(const Object& object) {
    CheckAlive(object);
    std::vector<std::string> names;
    for (const auto& [ancestor, offset] : object.type->lineage) {
        for (const auto& [name, member] : ancestor->members) {
            if (member.IsData() && !member.ofClass) names.push_back(name);
        }
        if (!ancestor->runTimeFields) continue;
        // The ancestor's fields expect the address of their own part of the object, hence the
        // added offset.
        const Object part{ancestor, static_cast<char*>(object.address) + offset, object.lifetime, object.readOnly};
        std::ranges::move(ancestor->runTimeFields->Names(part), std::back_inserter(names));
    }
    return names;
}

void AddField(ClassInfo& type, std::string_view name, ptrdiff_t offset, const FieldAccess& access) {
    Member& member = Declare(type, name);
    // Only the address is kept, so `access` must outlive the class.
    member.field = &access;
    member.offset = offset;
    type.Changed(name);
}

void AddProperty(ClassInfo& type, std::string_view name, Overload get, std::optional<Overload> set) {
    AddAccessors(type, name, std::move(get), std::move(set), /*ofClass=*/false);
}

void AddVariable(ClassInfo& type, std::string_view name, Overload get, std::optional<Overload> set) {
    AddAccessors(type, name, std::move(get), std::move(set), /*ofClass=*/true);
}

void AddOperation(ClassInfo& type, std::string_view name, Overload overload) {
    Declare(type, name).overloads.push_back(std::move(overload));
    type.Changed(name);
    // Lua looks up metamethods directly in the metatable, so names such as `__add` need an entry
    // there as well.
    if (!name.starts_with("__")) return;

    lua_State* lua = MainThread();
    const StackGuard guard(lua);
    PushMetatable(lua, type);
    PushString(lua, name);
    // `Find` cannot return null here, as the overload was declared just above.
    PushOperation(lua, type.Find(name)->operation);
    lua_rawset(lua, -3);
}

void SetRunTimeFields(ClassInfo& type, std::unique_ptr<RunTimeFields> fields) {
    type.runTimeFields = std::move(fields);
}

}  // namespace lantern::lua
