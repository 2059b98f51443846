#pragma once

// Showing C++ to scripts, one line per member. See "How objects look from Lua" in docs/scripting.md.
//
//     SCRIPT_BINDINGS(Heroes) {
//         lua::Class<HeroInfo>(state, "HeroInfo").New<>().Method("Power", &HeroInfo::Power);
//         lua::Facade(state, "Database")
//             .Op("GetHero", &Database::GetHero)
//             .Op("GetHeroes", lua::AsTable(&Database::GetHeroes));
//         lua::Enum<Camp>(state, "Camp");
//     }
//
// Any file may add to any class. Operations bound under one name become its overloads.

#include <string_view>

#include "platform/lua/state.h"

namespace lantern::lua {

namespace detail {

bool RegisterBindings(const char* topic, void (*bind)(State&));

/// The members that belong to a class itself rather than to its objects.
template <class Builder>
class ClassMembers {
public:
    /// `Class.name`, read through `get()`. It can be set when `get` answers a reference that can be assigned.
    template <Callable Get>
    Builder& Variable(std::string_view name, Get get) {
        using Answer = typename SignatureOf<Get>::Returns;
        using T = std::remove_reference_t<Answer>;
        if constexpr (std::is_lvalue_reference_v<Answer> && std::is_copy_assignable_v<T>) {
            if constexpr (Readable<T>) return Variable(name, get, [get](T value) { get() = std::move(value); });
        }
        AddVariable(*type_, name, MakeOverload(get));
        return Self();
    }
    template <Callable Get, Callable Set>
    Builder& Variable(std::string_view name, Get get, Set set) {
        AddVariable(*type_, name, MakeOverload(std::move(get)), MakeOverload(std::move(set)));
        return Self();
    }
    template <class T>
    Builder& Constant(std::string_view name, T value) {
        return Variable(name, [value] { return value; });
    }

protected:
    explicit ClassMembers(ClassInfo& type) : type_(&type) {}

    ClassInfo& Type() const { return *type_; }
    Builder& Self() { return static_cast<Builder&>(*this); }
    Builder& Add(std::string_view name, Overload overload) {
        AddOperation(*type_, name, std::move(overload));
        return Self();
    }

private:
    ClassInfo* type_;
};

}  // namespace detail

/// A namespace that scripts see as a class without objects.
class Facade : public detail::ClassMembers<Facade> {
public:
    Facade(State&, std::string_view name) : ClassMembers(FacadeNamed(name)) {}

    template <Callable F>
    Facade& Op(std::string_view name, F function) {
        return Add(name, MakeOverload(std::move(function)));
    }
    /// Makes `Class.Instance` the class itself, so that `Class.Instance:Op(x)` is `Class.Op(x)`.
    Facade& Instance();
};

/// What a class has beyond its description, which scripts see in any case.
template <class T>
class Class : public detail::ClassMembers<Class<T>> {
public:
    /// Also makes the class the global `name`.
    Class(State&, std::string_view name) : Class::ClassMembers(Publish(ClassOf<T>(), name)) {}
    /// For a class that scripts know only through its objects.
    explicit Class(State&) : Class::ClassMembers(ClassOf<T>()) {}

    /// Needed only for a described base that is neither bound itself nor listed in the description of `T`.
    template <class B>
        requires std::derived_from<T, B>
    Class& Base() {
        ClassOf<B>();
        return *this;
    }

    /// `object:name(...)`: a method, or a function that takes the object first.
    template <Callable F>
    Class& Method(std::string_view name, F method) {
        return this->Add(name, MakeOverload(std::move(method)));
    }
    /// `Class.name(...)`.
    template <Callable F>
        requires(!std::is_member_pointer_v<F>)
    Class& Static(std::string_view name, F function) {
        return this->Add(name, MakeOverload(std::move(function)));
    }

    template <detail::Showable Data, class Owner>
    Class& Field(std::string_view name, Data Owner::*member) {
        detail::AddDataMember<T>(this->Type(), name, member);
        return *this;
    }
    template <Callable Get>
    Class& Property(std::string_view name, Get get) {
        AddProperty(this->Type(), name, MakeOverload(std::move(get)));
        return *this;
    }
    template <Callable Get, Callable Set>
    Class& Property(std::string_view name, Get get, Set set) {
        AddProperty(this->Type(), name, MakeOverload(std::move(get)), MakeOverload(std::move(set)));
        return *this;
    }
    Class& Fields(std::unique_ptr<RunTimeFields> fields) {
        SetRunTimeFields(this->Type(), std::move(fields));
        return *this;
    }

    /// `Class.New(args...)`.
    template <class... Args>
    Class& New() {
        return Static("New", [](Args... args) { return std::make_shared<T>(std::forward<Args>(args)...); });
    }
    /// `Class.Instance`.
    Class& Instance() {
        AddVariable(this->Type(), "Instance", MakeOverload([]() -> decltype(auto) { return T::Instance(); }));
        return *this;
    }
};

/// Makes `name` a table of the enumeration's numbers.
template <DescribedEnum E>
void Enum(State& state, std::string_view name) {
    const Table numbers = state.NewTable();
    [&]<template <class...> class Members, class... Member>(Members<Member...>) {
        (numbers.Set(static_cast<const char*>(Member::name), Member::value), ...);
    }(boost::describe::describe_enumerators<E>());
    state.SetGlobal(name, numbers);
}

/// Runs every `SCRIPT_BINDINGS` block of the program, in the order of their topics.
void BindAll(State& state);

}  // namespace lantern::lua

/// Starts a block that binds one topic to `state` when `BindAll` is called.
#define SCRIPT_BINDINGS(Topic)                                                     \
    static void BindScriptTopic##Topic(::lantern::lua::State& state);              \
    [[maybe_unused]] static const bool scriptTopic##Topic =                        \
        ::lantern::lua::detail::RegisterBindings(#Topic, &BindScriptTopic##Topic); \
    static void BindScriptTopic##Topic([[maybe_unused]] ::lantern::lua::State& state)
