#pragma once

// A class crosses as a userdata. What has an identity (a `shared_ptr`, a `Referable`, a `Singleton`) is shared with
// the script, one userdata per object; anything else is copied.

#include <memory>
#include <typeinfo>

#include "base/held.h"
#include "base/math.h"
#include "base/ref.h"
#include "platform/lua/stack.h"

namespace lantern::lua {

struct ClassInfo;

/// What keeps an object alive for a script, or tells that it is gone.
struct Lifetime {
    std::shared_ptr<const void> owner;
    /// Set for a `Referable` and for its parts.
    Ref<Referable> host;
    /// Set for a singleton and for its parts: where it is now, and where it was.
    const void* (*findSingleton)() = nullptr;
    const void* singleton = nullptr;

    bool Ended() const { return (host.Identity() && !host) || (findSingleton && findSingleton() != singleton); }
};

/// What a userdata holds.
struct Object {
    ClassInfo* type;
    void* address;
    Lifetime lifetime;
    bool readOnly = false;
};

/// The class of a C++ type. `describe` is run once, to add its members. Public, non-virtual bases are known without it.
ClassInfo& ClassOf(const std::type_info& type, void (*describe)(ClassInfo&) = nullptr);
std::string ClassName(const std::type_info& type);

/// Pushes the one userdata of `identity`, which is usually the address; a new userdata when that is null.
void PushObject(lua_State* lua, Object object, const void* identity);
/// Null for any other value.
Object* ObjectAt(lua_State* lua, int index);
Fit FitsObject(lua_State* lua, int index, const std::type_info& type, bool toChange);
/// The address of a fitting object as a `type`. Throws when the object has been destroyed.
void* ReadObject(lua_State* lua, int index, const std::type_info& type);
/// What shares the ownership of an object; throws for one that has a single owner.
const std::shared_ptr<const void>& ReadOwner(lua_State* lua, int index);

template <class T>
void Describe(ClassInfo& type);

template <class T>
ClassInfo& ClassOf() {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof fails to compile for an incomplete type, which is the test
    static_assert(sizeof(T) > 0, "Include the header of each class that scripts can reach from here");
    return ClassOf(typeid(T), &Describe<std::remove_cv_t<T>>);
}

template <class T>
concept IsReferable = std::derived_from<T, Referable>;
template <class T>
concept IsSingleton = requires { static_cast<const void*>(T::Existing()); };
template <class T>
concept KnowsItsOwner = requires(const T& object) { object.shared_from_this(); };
/// A script can hold such an object safely when given no more than its address.
template <class T>
concept HasIdentity = IsReferable<T> || IsSingleton<T> || KnowsItsOwner<T>;

/// Vectors, rotations, colours and rectangles are always copied, even out of a field.
template <class T>
concept IsMathValue = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4> ||
                      std::same_as<T, Quat> || std::same_as<T, Color> || std::same_as<T, Rect>;

template <class T>
concept IsObject = requires { requires Stack<std::remove_cv_t<T>>::isObject; };

/// Shares `object` as its dynamic class.
template <class T>
void PushShared(lua_State* lua, const T& object, Lifetime lifetime, bool readOnly) {
    ClassInfo* type = &ClassOf<T>();
    const void* address = &object;
    if constexpr (IsReferable<T>) {
        lifetime.host = const_cast<T*>(&object);
    } else if constexpr (IsSingleton<T>) {
        lifetime.findSingleton = []() -> const void* { return T::Existing(); };
        lifetime.singleton = T::Existing();
    }
    if constexpr (std::is_polymorphic_v<T>) {
        type = &ClassOf(typeid(object));
        address = dynamic_cast<const void*>(&object);
    }
    PushObject(lua, {type, const_cast<void*>(address), std::move(lifetime), readOnly}, address);
}

template <class T>
struct ObjectStack {};

template <class T>
    requires std::is_class_v<T>
struct ObjectStack<T> {
    static constexpr bool isObject = true;

    static std::string Name() { return ClassName(typeid(T)); }
    static Fit Fits(lua_State* lua, int index) { return FitsObject(lua, index, typeid(T), /*toChange=*/false); }
    static const T& Read(lua_State* lua, int index) { return *static_cast<T*>(ReadObject(lua, index, typeid(T))); }

    static void Push(lua_State* lua, const T& object, bool readOnly = false)
        requires HasIdentity<T> || std::is_copy_constructible_v<T>
    {
        if constexpr (IsReferable<T> || IsSingleton<T>) {
            PushShared(lua, object, {}, /*readOnly=*/false);
        } else {
            if constexpr (KnowsItsOwner<T>) {
                if (auto owner = object.weak_from_this().lock()) return PushShared(lua, object, {owner}, readOnly);
            }
            PushCopy(lua, object);
        }
    }

    /// A field of `whole` stays part of it, so that a script's changes reach it.
    static void PushField(lua_State* lua, const T& field, const Object& whole)
        requires(!IsMathValue<T>)
    {
        PushShared(lua, field, whole.lifetime, whole.readOnly);
    }

private:
    static void PushCopy(lua_State* lua, const T& object) {
        if constexpr (std::is_copy_constructible_v<T>) {
            T* copy = new T(object);
            // Through a deleter of our own, since each `make_shared` is slow to compile.
            Lifetime lifetime{{static_cast<const void*>(copy), &Delete}};
            PushObject(lua, {&ClassOf<T>(), copy, std::move(lifetime)}, IsMathValue<T> ? nullptr : copy);
        } else {
            throw Error("a script cannot hold a {} that is not shared", Name());
        }
    }
    static void Delete(const void* copy) { std::default_delete<const T>()(static_cast<const T*>(copy)); }
};

template <class T>
void PushPart(lua_State* lua, T& part, const Object& whole);

/// What the handles of a `T` have in common: each may be nil.
template <class T>
struct HandleStack {
    static std::string Name() { return ClassName(typeid(T)); }
    static Fit Fits(lua_State* lua, int index) {
        return IsNil(lua, index) ? Fit::Loose : FitsObject(lua, index, typeid(T), !std::is_const_v<T>);
    }
    static T* Address(lua_State* lua, int index) {
        return IsNil(lua, index) ? nullptr : static_cast<T*>(ReadObject(lua, index, typeid(T)));
    }
};

/// A pointer to what has no identity is pushed as a copy. So that no change is lost unseen, such an object must be
/// const.
template <class T>
struct Stack<T*> : HandleStack<T> {
    using Target = std::remove_cv_t<T>;

    static T* Read(lua_State* lua, int index)
        requires IsObject<T>
    {
        return HandleStack<T>::Address(lua, index);
    }
    static void Push(lua_State* lua, T* target)
        requires Pushable<Target> && (std::is_const_v<T> || !IsObject<T> || HasIdentity<Target> || IsMathValue<Target>)
    {
        if (!target) return PushNil(lua);
        if constexpr (KnowsItsOwner<Target>) {
            Stack<Target>::Push(lua, *target, std::is_const_v<T>);
        } else {
            Stack<Target>::Push(lua, *target);
        }
    }
};

template <class T>
struct Stack<Ref<T>> : HandleStack<T> {
    static Ref<T> Read(lua_State* lua, int index) { return HandleStack<T>::Address(lua, index); }
    static void Push(lua_State* lua, const Ref<T>& target) {
        target ? PushShared(lua, *target, {}, /*readOnly=*/false) : PushNil(lua);
    }
};

/// A `shared_ptr<const T>` is read-only.
template <class T>
struct Stack<std::shared_ptr<T>> : HandleStack<T> {
    using Target = std::remove_cv_t<T>;

    static std::shared_ptr<T> Read(lua_State* lua, int index)
        requires IsObject<T>
    {
        T* address = HandleStack<T>::Address(lua, index);
        return address ? std::shared_ptr<T>(ReadOwner(lua, index), address) : nullptr;
    }
    static void Push(lua_State* lua, const std::shared_ptr<T>& target)
        requires IsObject<T> || Pushable<Target>
    {
        if (!target) return PushNil(lua);
        if constexpr (IsObject<T>) {
            PushShared(lua, *target, {target}, std::is_const_v<T>);
        } else {
            PushPart(lua, const_cast<Target&>(*target), {nullptr, nullptr, {target}, std::is_const_v<T>});
        }
    }
};

template <class T>
struct Stack<Held<T>> : Stack<std::shared_ptr<T>> {};

/// Only a `Referable` can tell a script that its one owner has dropped it.
template <class T, class Deleter>
struct Stack<std::unique_ptr<T, Deleter>> {
    static void Push(lua_State* lua, const std::unique_ptr<T, Deleter>& target)
        requires IsReferable<T>
    {
        Stack<T*>::Push(lua, target.get());
    }
};

template <class T>
concept StaysLive = requires(lua_State* lua, T& field, const Object& whole) { Stack<T>::PushField(lua, field, whole); };

/// Pushes what lies inside `whole`: live where its type allows, and otherwise as a copy.
template <class T>
void PushPart(lua_State* lua, T& part, const Object& whole) {
    if constexpr (StaysLive<T>) {
        Stack<T>::PushField(lua, part, whole);
    } else {
        Stack<T>::Push(lua, part);
    }
}

}  // namespace lantern::lua
