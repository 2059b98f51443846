#pragma once

// Lua values held by C++. They are cheap to copy, false when absent or nil, and turn false when the state closes.
// Every failure, a script's own included, is thrown as `Error`.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/lua/collections.h"
#include "platform/lua/members.h"

namespace lantern::lua {

/// The one state, which is made on first use.
lua_State* MainThread();
/// Calls the function below the `arguments` on top of the stack, leaving one result. Throws with the Lua traceback.
void ProtectedCall(lua_State* lua, int arguments);

namespace detail {

/// Reads a value that is about to leave the stack.
template <class T>
T ReadTop([[maybe_unused]] lua_State* lua) {
    static_assert(!std::is_same_v<T, std::string_view>, "The text would not outlive the call: read a std::string");
    if constexpr (!std::is_void_v<T>) return Read<T>(lua, Top(lua));
}

}  // namespace detail

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    explicit Value(Slot slot);

    template <class T>
    static Value From(const T& value) {
        lua_State* lua = MainThread();
        const StackGuard guard(lua);
        lua::Push(lua, value);
        return Value(Slot{lua, Top(lua)});
    }

    explicit operator bool() const;
    /// As a Lua condition: neither nil nor false.
    bool IsTrue() const;
    /// As Lua's `tostring` shows it.
    std::string ToString() const;

    template <class T>
    bool Is() const {
        lua_State* lua = MainThread();
        const StackGuard guard(lua);
        Push(lua);
        return Slot{lua, Top(lua)}.Is<T>();
    }
    template <class T>
    T As() const {
        lua_State* lua = MainThread();
        const StackGuard guard(lua);
        Push(lua);
        return detail::ReadTop<T>(lua);
    }

    void Push(lua_State* lua) const;
    /// The same Lua value, without asking metamethods.
    bool operator==(const Value& other) const;

protected:
    /// The state that holds the value; throws, naming `what`, when the value is absent.
    lua_State* Home(const char* what) const;

private:
    struct Reference;
    std::shared_ptr<const Reference> reference_;
};

class Table : public Value {
public:
    using Value::Value;

    /// An ordinary read, which follows the metatable. For what may be missing, `T` is an optional or a handle.
    template <class T = Value, class Key>
    T Get(const Key& key) const {
        lua_State* lua = Home("table");
        const StackGuard guard(lua);
        lua::Push(lua, key);
        Lookup(lua);
        return detail::ReadTop<T>(lua);
    }
    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        lua_State* lua = Home("table");
        const StackGuard guard(lua);
        lua::Push(lua, key);
        lua::Push(lua, value);
        Store(lua);
    }
    template <class T>
    void Append(const T& value) const {
        Set(Length() + 1, value);
    }

    /// Lua's `#`.
    int Length() const;
    /// The keys and their values, in no particular order.
    std::vector<std::pair<Value, Value>> Entries() const;

private:
    void Lookup(lua_State* lua) const;
    void Store(lua_State* lua) const;
};

class Function : public Value {
public:
    using Value::Value;

    /// Reads the first result as `R`. The call may safely drop this very `Function`.
    template <class R = void, class... Args>
    R Call(const Args&... args) const {
        lua_State* lua = Home("function");
        const StackGuard guard(lua);
        Push(lua);
        (lua::Push(lua, args), ...);
        ProtectedCall(lua, sizeof...(Args));
        return detail::ReadTop<R>(lua);
    }
    /// For a number of arguments that is known only at run time.
    Value CallWith(std::span<const Value> args) const;
};

template <>
struct Stack<Value> {
    static std::string Name() { return "any"; }
    static Fit Fits(lua_State*, int) { return Fit::Loose; }
    static Value Read(lua_State* lua, int index) { return Value(Slot{lua, index}); }
    static void Push(lua_State* lua, const Value& value) { value.Push(lua); }
};

template <>
struct Stack<Table> : Stack<Value> {
    static std::string Name() { return "table"; }
    static Fit Fits(lua_State* lua, int index) {
        return IsNil(lua, index) ? Fit::Loose : FitsKind(lua, index, Kind::Table);
    }
    static Table Read(lua_State* lua, int index) { return Table(Slot{lua, index}); }
};

template <>
struct Stack<Function> : Stack<Value> {
    static constexpr bool mayBeLeftOut = true;
    static std::string Name() { return "function"; }
    static Fit Fits(lua_State* lua, int index) {
        return IsNil(lua, index) ? Fit::Loose : FitsKind(lua, index, Kind::Function);
    }
    static Function Read(lua_State* lua, int index) { return Function(Slot{lua, index}); }
};

/// A callback takes a Lua function; nil gives an empty one.
template <class R, class... Params>
struct Stack<std::function<R(Params...)>> : Stack<Function> {
    using Callback = std::function<R(Params...)>;

    struct Caller {
        R operator()(Params... args) const { return function.Call<R>(args...); }
        Function function;
    };

    static Callback Read(lua_State* lua, int index)
        requires(std::is_void_v<R> || Readable<R>) && (Pushable<std::remove_cvref_t<Params>> && ...)
    {
        if (IsNil(lua, index)) return nullptr;
        return Caller{Function(Slot{lua, index})};
    }
    static void Push(lua_State* lua, const Callback& callback)
        requires Bindable<Callback>
    {
        if (!callback) return PushNil(lua);
        if (const auto* caller = callback.template target<Caller>()) return caller->function.Push(lua);
        PushOverload(lua, MakeOverload(callback));
    }
};

}  // namespace lantern::lua
