#pragma once

// How values cross between C++ and Lua. To add a type, specialise `Stack` in the header that declares the type:
//
//     template <>
//     struct lua::Stack<Money> {
//         static std::string Name();                           // for error messages
//         static Fit Fits(lua_State* lua, int index);          // never throws
//         static Money Read(lua_State* lua, int index);        // only called on what fits
//         static void Push(lua_State* lua, const Money& money);
//     };
//
// Indexes are positive. A class without a specialisation crosses as an object (object.h).

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/absentable.h"
#include "base/checked.h"

struct lua_State;

namespace lantern::lua {

/// How well a Lua value suits a C++ type. Among overloads, the one with the fewest loose fits is called.
enum class Fit { No, Loose, Exact };

/// The types of Lua, numbered as its C API numbers them.
enum class Kind { Missing = -1, Nil, Boolean, Pointer, Number, String, Table, Function, Userdata, Thread };

/// Wide enough for every signed and unsigned 64-bit number.
using WideInteger = __int128;

Kind KindAt(lua_State* lua, int index);
inline bool IsNil(lua_State* lua, int index) {
    return KindAt(lua, index) <= Kind::Nil;
}
Fit FitsKind(lua_State* lua, int index, Kind kind);
Fit FitsInteger(lua_State* lua, int index);
/// The value's type as error messages name it: "string", "HeroInfo", "read-only List".
std::string TypeNameAt(lua_State* lua, int index);
[[noreturn]] void ThrowMismatch(lua_State* lua, int index, std::string_view expected);

bool ReadBoolean(lua_State* lua, int index);
double ReadNumber(lua_State* lua, int index);
/// Toward zero; throws outside the bounds.
WideInteger ReadInteger(lua_State* lua, int index, WideInteger lowest, WideInteger highest);
std::string_view ReadString(lua_State* lua, int index);

void PushNil(lua_State* lua);
void PushBoolean(lua_State* lua, bool value);
void PushNumber(lua_State* lua, double value);
/// A plain number up to 2^53, and a box beyond.
void PushInteger(lua_State* lua, WideInteger value);
void PushString(lua_State* lua, std::string_view text);
void PushCopyOf(lua_State* lua, int index);

int Top(lua_State* lua);

/// Drops what was pushed while it lived.
class StackGuard {
public:
    explicit StackGuard(lua_State* lua) : lua_(lua), top_(Top(lua)) {}
    ~StackGuard();
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;

private:
    lua_State* lua_;
    int top_;
};

template <class T>
struct ObjectStack;

template <class T>
struct Stack : ObjectStack<T> {};

template <class T>
concept Pushable = requires(lua_State* lua, const T& value) { Stack<T>::Push(lua, value); };

template <class T>
concept Readable = requires(lua_State* lua) {
    { Stack<T>::Read(lua, 1) } -> std::convertible_to<T>;
};

template <class T>
void Push(lua_State* lua, const T& value) {
    using Pushed = std::decay_t<const T>;
    static_assert(Pushable<Pushed>, "Scripts cannot hold this: hand over a shared_ptr, a Ref or something to copy");
    Stack<Pushed>::Push(lua, value);
}

/// Throws when the value is of another type.
template <class T>
T Read(lua_State* lua, int index) {
    if (Stack<T>::Fits(lua, index) == Fit::No) ThrowMismatch(lua, index, Stack<T>::Name());
    return Stack<T>::Read(lua, index);
}

/// A value on the stack, of any type. It is valid only during the call that received it.
struct Slot {
    lua_State* lua;
    int index;

    template <class T>
    T As() const {
        return Read<T>(lua, index);
    }
    template <class T>
    bool Is() const {
        return Stack<T>::Fits(lua, index) != Fit::No;
    }
};

template <>
struct Stack<Slot> {
    static std::string Name() { return "any"; }
    static Fit Fits(lua_State*, int) { return Fit::Loose; }
    static Slot Read(lua_State* lua, int index) { return {lua, index}; }
    static void Push(lua_State* lua, Slot slot) { PushCopyOf(lua, slot.index); }
};

template <>
struct Stack<bool> {
    static std::string Name() { return "boolean"; }
    static Fit Fits(lua_State* lua, int index) { return FitsKind(lua, index, Kind::Boolean); }
    static bool Read(lua_State* lua, int index) { return ReadBoolean(lua, index); }
    static void Push(lua_State* lua, bool value) { PushBoolean(lua, value); }
};

template <std::integral T>
struct Stack<T> {
    static std::string Name() { return "integer"; }
    static Fit Fits(lua_State* lua, int index) { return FitsInteger(lua, index); }
    static T Read(lua_State* lua, int index) {
        return static_cast<T>(ReadInteger(lua, index, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static void Push(lua_State* lua, T value) {
        if constexpr (sizeof(T) < sizeof(int64_t)) {
            PushNumber(lua, value);
        } else {
            PushInteger(lua, value);
        }
    }
};

template <std::floating_point T>
struct Stack<T> {
    static std::string Name() { return "number"; }
    static Fit Fits(lua_State* lua, int index) { return FitsKind(lua, index, Kind::Number); }
    static T Read(lua_State* lua, int index) { return static_cast<T>(ReadNumber(lua, index)); }
    static void Push(lua_State* lua, T value) { PushNumber(lua, value); }
};

template <class T>
    requires std::is_enum_v<T>
struct Stack<T> : Stack<std::underlying_type_t<T>> {
    using Number = std::underlying_type_t<T>;
    static T Read(lua_State* lua, int index) { return static_cast<T>(Stack<Number>::Read(lua, index)); }
    static void Push(lua_State* lua, T value) { Stack<Number>::Push(lua, static_cast<Number>(value)); }
};

template <>
struct Stack<std::string_view> {
    static std::string Name() { return "string"; }
    static Fit Fits(lua_State* lua, int index) { return FitsKind(lua, index, Kind::String); }
    static std::string_view Read(lua_State* lua, int index) { return ReadString(lua, index); }
    static void Push(lua_State* lua, std::string_view text) { PushString(lua, text); }
};

template <>
struct Stack<std::string> : Stack<std::string_view> {
    static std::string Read(lua_State* lua, int index) { return std::string(ReadString(lua, index)); }
};

template <>
struct Stack<const char*> {
    static void Push(lua_State* lua, const char* text) { text ? PushString(lua, text) : PushNil(lua); }
};

template <class T>
    requires std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t> || std::same_as<T, std::monostate>
struct Stack<T> {
    static void Push(lua_State* lua, T) { PushNil(lua); }
};

/// As a last parameter it may be left out.
template <class T>
struct Stack<std::optional<T>> {
    static constexpr bool mayBeLeftOut = true;
    static std::string Name() { return Stack<T>::Name() + " or nil"; }
    static Fit Fits(lua_State* lua, int index) { return IsNil(lua, index) ? Fit::Loose : Stack<T>::Fits(lua, index); }
    static std::optional<T> Read(lua_State* lua, int index)
        requires Readable<T>
    {
        if (IsNil(lua, index)) return std::nullopt;
        return Stack<T>::Read(lua, index);
    }
    static void Push(lua_State* lua, const std::optional<T>& value)
        requires Pushable<T>
    {
        value ? Stack<T>::Push(lua, *value) : PushNil(lua);
    }
};

/// Nil while absent, and absent again when a script assigns nil.
template <class T>
struct Stack<Absentable<T>> {
    static std::string Name() { return Stack<T>::Name() + " or nil"; }
    static Fit Fits(lua_State* lua, int index) { return IsNil(lua, index) ? Fit::Loose : Stack<T>::Fits(lua, index); }
    static Absentable<T> Read(lua_State* lua, int index)
        requires Readable<T>
    {
        if (IsNil(lua, index)) return {};
        return Stack<T>::Read(lua, index);
    }
    static void Push(lua_State* lua, const Absentable<T>& value)
        requires Pushable<T>
    {
        value.IsPresent() ? Stack<T>::Push(lua, *value) : PushNil(lua);
    }
};

template <class... Choices>
struct Stack<std::variant<Choices...>> {
    static void Push(lua_State* lua, const std::variant<Choices...>& value)
        requires(Pushable<Choices> && ...)
    {
        std::visit([lua](const auto& chosen) { lua::Push(lua, chosen); }, value);
    }
};

}  // namespace lantern::lua
