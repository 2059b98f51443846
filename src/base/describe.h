#pragma once

// One description per type serves the table reader, templates, tree copies, clip tracks, named messages and scripts.
//
//     struct Lamp : Component {
//         float range = 1;                                       // a field
//         Color Tint() const;
//         void SetTint(Color tint);
//         static constexpr Property tint{&Lamp::Tint, &Lamp::SetTint};   // a property: a field with accessors
//         void Flash(int times);                                 // a method
//     };
//     BOOST_DESCRIBE_STRUCT(Lamp, (Component), (range, tint, Flash))
//
// An overloaded method is listed with its signature: `(void(int)) Flash`. A list holds at most 52 names, so build a
// larger record from topic structs as bases.

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

namespace lantern {

/// A described value that is read, and perhaps written, through methods.
template <class Getter, class Setter = std::nullptr_t>
struct Property {
    Getter get;
    Setter set = nullptr;
};
template <class Getter>
Property(Getter) -> Property<Getter>;
template <class Getter, class Setter>
Property(Getter, Setter) -> Property<Getter, Setter>;

template <class T>
concept Described = boost::describe::has_describe_members<std::remove_cv_t<T>>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Whether `T` is some `Template<...>`.
template <class T, template <class...> class Template>
inline constexpr bool isInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool isInstanceOf<Template<Args...>, Template> = true;

/// A data member, as `ForEachField` hands it out.
template <class Owner, class Member>
struct DataField {
    using Type = std::remove_cvref_t<decltype(std::declval<Owner&>().*Member::pointer)>;
    static constexpr const char* name = Member::name;
    static constexpr bool isProperty = false;
    static constexpr bool writable = std::is_assignable_v<decltype(std::declval<Owner&>().*Member::pointer), Type>;

    static auto& Get(Owner& owner) { return owner.*Member::pointer; }
    static auto& Get(const Owner& owner) { return owner.*Member::pointer; }
    static void Set(Owner& owner, Type value) { owner.*Member::pointer = std::move(value); }
};

/// A `Property`, as `ForEachField` hands it out.
template <class Owner, class Member>
struct PropertyField {
    using Type = std::remove_cvref_t<decltype((std::declval<Owner&>().*Member::pointer->get)())>;
    static constexpr const char* name = Member::name;
    static constexpr bool isProperty = true;
    static constexpr bool writable = !std::is_null_pointer_v<decltype(Member::pointer->set)>;

    static decltype(auto) Get(Owner& owner) { return (owner.*Member::pointer->get)(); }
    static decltype(auto) Get(const Owner& owner) { return (owner.*Member::pointer->get)(); }
    static void Set(Owner& owner, Type value) { (owner.*Member::pointer->set)(std::move(value)); }
};

namespace detail {

template <class T, unsigned modifiers, class Visit>
constexpr void ForEachMember(Visit&& visit) {
    using namespace boost::describe;
    [&]<template <class...> class Members, class... Member>(Members<Member...>) {
        (visit(Member{}), ...);
    }(describe_members<T, mod_public | modifiers>{});
}

}  // namespace detail

/// Calls `visit(field)` for the data members of `T` (those of its bases first), then for its properties. A field has
/// `name`, `Type`, `writable`, `Get(owner)` and `Set(owner, value)`.
template <Described T, class Visit>
constexpr void ForEachField(Visit&& visit) {
    using namespace boost::describe;
    detail::ForEachMember<T, mod_inherited>([&]<class Member>(Member) { visit(DataField<T, Member>{}); });
    detail::ForEachMember<T, mod_inherited | mod_static>([&]<class Member>(Member) {
        if constexpr (isInstanceOf<std::remove_cvref_t<decltype(*Member::pointer)>, Property>) {
            visit(PropertyField<T, Member>{});
        }
    });
}

/// Calls `visit(method)` for the non-static methods of `T` and its bases. A method has `name` and `pointer`.
template <Described T, class Visit>
constexpr void ForEachMethod(Visit&& visit) {
    using namespace boost::describe;
    detail::ForEachMember<T, mod_inherited | mod_function>(visit);
}

/// The member's name, or "" for a value that has none.
template <DescribedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

/// The members' names, in their order.
template <DescribedEnum E>
std::vector<std::string_view> EnumNames() {
    std::vector<std::string_view> names;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto item) { names.push_back(item.name); });
    return names;
}

template <DescribedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    std::optional<E> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto member) {
        if (name == member.name) value = member.value;
    });
    return value;
}

}  // namespace lantern
