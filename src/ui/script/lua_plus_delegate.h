#pragma once

#include <exception>
#include <span>
#include <string>

#include "base/ref.h"
#include "platform/lua/value.h"

namespace lantern {

class SceneObject;

/// A function of a script instance, which every call passes first. It is false when the script lacks the function.
///
/// A script's error is thrown on with its traceback and the path of the scripted object, which names its window.
/// A call may safely clear or destroy whatever holds the delegate.
class LuaPlusDelegate {
public:
    LuaPlusDelegate() = default;
    /// Looks the function up once. A field that holds anything else counts as missing.
    LuaPlusDelegate(std::string name, lua::Table instance, Ref<SceneObject> owner = {});

    std::string functionName;
    lua::Table luaObject;
    lua::Function luaFunction;

    explicit operator bool() const { return static_cast<bool>(luaFunction); }

    /// These two throw when the function is missing.
    template <class... Args>
    void Call(const Args&... args) const {
        Invoke<void>(args...);
    }
    template <class Result, class... Args>
    Result Invoke(const Args&... args) const {
        return Attributed([&] { return luaFunction.Call<Result>(luaObject, args...); });
    }
    /// Answers whether there was a function to call.
    template <class... Args>
    bool CallIfDefined(const Args&... args) const {
        if (!luaFunction) return false;
        Call(args...);
        return true;
    }
    /// As `Call`, for a number of arguments that is known only at run time.
    void CallWith(std::span<const lua::Value> prams) const;

private:
    template <class Work>
    auto Attributed(Work call) const {
        const Ref<SceneObject> owner = owner_;
        if (!luaFunction) Fail(owner, fmt::format("the script has no function {}", functionName));
        try {
            return call();
        } catch (const std::exception& error) {
            Fail(owner, error.what());
        }
    }
    [[noreturn]] static void Fail(const Ref<SceneObject>& owner, std::string_view cause);

    Ref<SceneObject> owner_;
};

}  // namespace lantern
