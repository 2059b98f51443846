#pragma once

// The members of a class, and how a type's description becomes them. A member whose type cannot cross is left out.

#include <bit>
#include <optional>
#include <vector>

#include "base/describe.h"
#include "platform/lua/overload.h"

namespace lantern::lua {

/// Reads and writes every data member of one type.
struct FieldAccess {
    void (*push)(lua_State* lua, void* field, const Object& whole);
    /// Null when the field cannot be written.
    void (*assign)(void* field, Slot value);
};

/// For a class whose fields are known only at run time; the classes derived from it have them too. Its bound members
/// come first. `self` is alive, and its address is that of the class which was given these fields.
class RunTimeFields {
public:
    virtual ~RunTimeFields() = default;
    /// Pushes the field onto `key.lua`, or answers false when there is no such field.
    virtual bool Push(const Object& self, Slot key) const = 0;
    /// Answers false when there is no such field. Never called on a read-only object.
    virtual bool Assign(const Object& self, Slot key, Slot value) const = 0;
    /// The fields that `ToTable` lists.
    virtual std::vector<std::string> Names(const Object&) const { return {}; }
};

/// Makes the class the global `name`.
ClassInfo& Publish(ClassInfo& type, std::string_view name);
/// The class of that name; a new one without objects when there is none.
ClassInfo& FacadeNamed(std::string_view name);

void AddField(ClassInfo& type, std::string_view name, ptrdiff_t offset, const FieldAccess& access);
/// The accessors take the object first.
void AddProperty(ClassInfo& type, std::string_view name, Overload get, std::optional<Overload> set = {});
/// A property of the class itself.
void AddVariable(ClassInfo& type, std::string_view name, Overload get, std::optional<Overload> set = {});
/// A name that starts with "__" is a metamethod of the class's objects.
void AddOperation(ClassInfo& type, std::string_view name, Overload overload);
void SetRunTimeFields(ClassInfo& type, std::unique_ptr<RunTimeFields> fields);

namespace detail {

template <class Field, class T = std::remove_const_t<Field>>
constexpr FieldAccess MakeFieldAccess() {
    FieldAccess access{[](lua_State* lua, void* field, const Object& whole) {
        if constexpr (std::is_const_v<Field>) {
            PushPart(lua, *static_cast<T*>(field), {whole.type, whole.address, whole.lifetime, /*readOnly=*/true});
        } else {
            PushPart(lua, *static_cast<T*>(field), whole);
        }
    }};
    // A view would outlive the Lua value that it looks at.
    constexpr bool isView = std::is_pointer_v<T> || std::is_same_v<T, std::string_view>;
    if constexpr (Readable<T> && std::is_move_assignable_v<Field> && !isView) {
        access.assign = [](void* field, Slot value) { *static_cast<T*>(field) = value.As<T>(); };
    }
    return access;
}

template <class Field>
inline constexpr FieldAccess fieldAccess = MakeFieldAccess<Field>();

template <class Field>
concept Showable = StaysLive<std::remove_const_t<Field>> || Pushable<std::remove_const_t<Field>>;

template <class T, class Field, class Owner>
void AddDataMember(ClassInfo& type, std::string_view name, Field Owner::*member) {
    if constexpr (Showable<Field>) {
        // A pointer to a data member is its offset.
        AddField(type, name, std::bit_cast<ptrdiff_t>(static_cast<Field T::*>(member)), fieldAccess<Field>);
    }
}

template <class T, class Pointer>
void AddDescribed(ClassInfo& type, const char* name, Pointer pointer) {
    if constexpr (std::is_member_object_pointer_v<Pointer>) {
        AddDataMember<T>(type, name, pointer);
    } else if constexpr (Bindable<Pointer>) {
        AddOperation(type, name, MakeOverload(pointer));
    }
}

template <class T, class Getter, class Setter>
void AddDescribed(ClassInfo& type, const char* name, const Property<Getter, Setter>* property) {
    if constexpr (Bindable<Getter> && Bindable<Setter>) {
        AddProperty(type, name, MakeOverload(property->get), MakeOverload(property->set));
    } else if constexpr (Bindable<Getter>) {
        AddProperty(type, name, MakeOverload(property->get));
    }
}

template <class T, template <class...> class Members, class... Member>
void AddDescribed([[maybe_unused]] ClassInfo& type, Members<Member...>) {
    (AddDescribed<T>(type, Member::name, Member::pointer), ...);
}

template <template <class...> class Bases, class... Base>
void DescribeBases(Bases<Base...>) {
    (ClassOf<typename Base::type>(), ...);
}

}  // namespace detail

template <class T>
void Describe([[maybe_unused]] ClassInfo& type) {
    if constexpr (Described<T>) {
        using namespace boost::describe;
        detail::DescribeBases(describe_bases<T, mod_public>());
        detail::AddDescribed<T>(type, describe_members<T, mod_public | mod_any_member>());
    }
}

}  // namespace lantern::lua
