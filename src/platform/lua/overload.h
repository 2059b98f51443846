#pragma once

// A C++ function in the form that scripts call. The code is generated once per signature, not once per function.

#include <functional>
#include <memory>
#include <span>
#include <tuple>

#include "base/describe.h"
#include "platform/lua/object.h"

namespace lantern::lua {

struct Parameter {
    Fit (*fits)(lua_State* lua, int index);
    std::string (*name)();
    bool mayBeLeftOut;
};

struct Overload {
    std::span<const Parameter> parameters;
    /// Reads the arguments, which fit, and answers how many results it pushed.
    int (*invoke)(lua_State* lua, void* function);
    std::shared_ptr<void> function;
};

/// Pushes a Lua function that owns the overload.
void PushOverload(lua_State* lua, Overload overload);

namespace detail {

/// How a parameter declared as `P` is read.
template <class P>
struct Argument : Stack<std::remove_cvref_t<P>> {
    static constexpr bool supported = Readable<std::remove_cvref_t<P>>;
};
template <IsObject T>
struct Argument<const T&> : Stack<T> {
    static constexpr bool supported = true;
};
template <IsObject T>
    requires(!std::is_const_v<T>)
struct Argument<T&> : Stack<T> {
    static constexpr bool supported = true;
    static Fit Fits(lua_State* lua, int index) { return FitsObject(lua, index, typeid(T), /*toChange=*/true); }
    static T& Read(lua_State* lua, int index) { return const_cast<T&>(Stack<T>::Read(lua, index)); }
};

/// Lets a list that was just read be passed as `List<T>&`, too.
template <class P, class T>
decltype(auto) PassAs(T&& value) {
    if constexpr (std::is_lvalue_reference_v<P>) {
        return static_cast<T&>(value);
    } else {
        return static_cast<T&&>(value);
    }
}

template <class P>
inline constexpr Parameter parameter{&Argument<P>::Fits, &Argument<P>::Name, requires {Argument<P>::mayBeLeftOut;
}  // namespace detail
};  // namespace lantern::lua

/// A reference to an object is pushed as a pointer to it is.
template <class R>
using PushedAs = std::conditional_t<std::is_lvalue_reference_v<R> && IsObject<std::remove_cvref_t<R>>,
                                    std::remove_reference_t<R>*, std::remove_cvref_t<R>>;

template <class R>
concept Result = std::is_void_v<R> || isInstanceOf<R, std::tuple> || Pushable<PushedAs<R>>;

/// A tuple gives several results.
template <class R>
int PushResult(lua_State* lua, R&& result) {
    if constexpr (isInstanceOf<R, std::tuple>) {
        std::apply([lua](const auto&... each) { (Push(lua, each), ...); }, result);
        return std::tuple_size_v<R>;
    } else if constexpr (std::is_same_v<PushedAs<R>, std::remove_cvref_t<R>>) {
        Stack<PushedAs<R>>::Push(lua, result);
    } else {
        Stack<PushedAs<R>>::Push(lua, &result);
    }
    return 1;
}

template <class R, class... Params>
struct Signature {
    using Returns = R;
    static constexpr bool supported = Result<R> && (Argument<Params>::supported && ...);

    template <class F>
    static Overload Bind(F function) {
        static constexpr std::array<Parameter, sizeof...(Params)> parameters{parameter<Params>...};
        void (*destroy)(void*) = [](void* stored) { delete static_cast<F*>(stored); };
        return {parameters,
                Invoker<F>(std::make_integer_sequence<int, sizeof...(Params)>()),
                {static_cast<void*>(new F(std::move(function))), destroy}};
    }

    /// `function` with its result passed through `Convert::Apply`.
    template <class Convert, class F>
    static auto Converting(F function) {
        return
            [function](Params... args) { return Convert::Apply(std::invoke(function, std::forward<Params>(args)...)); };
    }

private:
    template <class F, int... place>
    static auto Invoker(std::integer_sequence<int, place...>) {
        return +[]([[maybe_unused]] lua_State* lua, void* stored) {
            F& function = *static_cast<F*>(stored);
            if constexpr (std::is_void_v<R>) {
                Run(function, PassAs<Params>(Argument<Params>::Read(lua, place + 1))...);
                return 0;
            } else {
                return PushResult<R>(lua, Run(function, PassAs<Params>(Argument<Params>::Read(lua, place + 1))...));
            }
        };
    }

    template <class F, class... Args>
    static R Run(F& function, Args&&... args) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return [&](auto& self, auto&&... rest) -> R {
                return (self.*function)(static_cast<decltype(rest)>(rest)...);
            }(static_cast<Args&&>(args)...);
        } else {
            return function(static_cast<Args&&>(args)...);
        }
    }
};

template <class R, class... Params>
Signature<R, Params...> SignatureOfCall(R (*)(Params...));
template <class R, class T, class... Params>
Signature<R, T&, Params...> SignatureOfCall(R (T::*)(Params...));
template <class R, class T, class... Params>
Signature<R, const T&, Params...> SignatureOfCall(R (T::*)(Params...) const);
template <class R, class T, class... Params>
Signature<R, Params...> SignatureOfLambda(R (T::*)(Params...));
template <class R, class T, class... Params>
Signature<R, Params...> SignatureOfLambda(R (T::*)(Params...) const);
template <class F>
auto SignatureOfCall(const F&) -> decltype(SignatureOfLambda(&F::operator()));

template <class F>
using SignatureOf = decltype(SignatureOfCall(std::declval<F>()));

}  // namespace detail

/// A function, a method or a lambda without `auto` parameters.
template <class F>
concept Callable = requires { typename detail::SignatureOf<F>; };

template <class F>
concept Bindable = Callable<F> && detail::SignatureOf<F>::supported;

template <Callable F>
Overload MakeOverload(F function) {
    static_assert(Bindable<F>,
                  "A parameter or the result cannot cross to Lua. A record is answered as a shared_ptr or by value, "
                  "never as a plain T& or T*");
    return detail::SignatureOf<F>::Bind(std::move(function));
}

/// A function or a lambda is pushed as a Lua function.
template <class F>
    requires Callable<F> && std::is_class_v<F>
struct Stack<F> {
    static void Push(lua_State* lua, const F& function)
        requires Bindable<F>
    {
        PushOverload(lua, MakeOverload(function));
    }
};

template <class R, class... Params>
struct Stack<R (*)(Params...)> {
    static void Push(lua_State* lua, R (*function)(Params...))
        requires Bindable<R (*)(Params...)>
    {
        function ? PushOverload(lua, MakeOverload(function)) : PushNil(lua);
    }
};

/// Picks one of several C++ overloads by its parameters: `lua::Taking<int, bool>(&Hero::Equip)`.
template <class... Params>
struct OverloadPicker {
    template <class R>
    auto operator()(R (*function)(Params...)) const {
        return function;
    }
    template <class R, class T>
    auto operator()(R (T::*method)(Params...)) const {
        return method;
    }
    template <class R, class T>
    auto operator()(R (T::*method)(Params...) const) const {
        return method;
    }
};
template <class... Params>
inline constexpr OverloadPicker<Params...> Taking;

}  // namespace lantern::lua
