#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/singleton.h"
#include "platform/lua/tables.h"
#include "platform/lua/value.h"

namespace lantern::lua {

struct Classes;

/// Answers the source or bytecode of the module with that name, or nothing when it has no such module.
using ModuleReader = std::function<std::optional<std::string>(const std::string& name)>;

/// One overload of a bound operation.
struct OperationInfo {
    std::string name;
    /// As error messages name them. A method's object comes first.
    std::vector<std::string> parameters;
};

/// Compiles a chunk as `State::Load` does, in a state of its own, without running it. Throws the compiler's message,
/// which starts with `name` and the line.
void CheckCompiles(std::string_view code, std::string_view name);

/// The one Lua state, with the standard libraries, our modules and the general types. Failures throw `Error`.
class State : public Singleton<State> {
public:
    State();
    ~State();

    /// Runs a chunk, which tracebacks call `name`, and reads what it returns as `R`.
    template <class R = void>
    R Run(std::string_view code, std::string_view name = "script") {
        return Load(code, name).Call<R>();
    }
    template <class T = Value>
    T Eval(std::string_view expression) {
        return Run<T>("return " + std::string(expression), "expression");
    }
    Function Load(std::string_view code, std::string_view name);

    Value Require(std::string_view module);
    /// `require` asks the reader after the native modules and before the search path.
    void SetModuleReader(ModuleReader reader) { reader_ = std::move(reader); }
    /// Appends to `package.path`, which starts empty: "/scripts/?.lua".
    void AddSearchPath(std::string_view pattern);
    /// Lets `require` open a native module.
    void AddModule(std::string_view name, int (*open)(lua_State*));

    /// A dotted name walks nested tables. What is missing reads as nil.
    template <class T = Value>
    T Global(std::string_view name) {
        return FindGlobal(name).As<T>();
    }
    /// A dotted name makes the tables on its way. Functions set under one name become its overloads.
    template <class T>
    void SetGlobal(std::string_view name, const T& value) {
        if constexpr (Callable<std::decay_t<T>>) {
            AddGlobalFunction(name, MakeOverload<std::decay_t<T>>(value));
        } else {
            StoreGlobal(name, Value::From(value));
        }
    }
    Table Globals();
    Table NewTable(int items = 0, int keys = 0);

    /// A full collection, which also releases what only scripts held.
    void Collect();

    /// What a class or facade offers, its bases included. The name "" gives the global functions.
    std::vector<OperationInfo> Operations(std::string_view className) const;

    /// For code that uses the C API.
    lua_State* Raw() const { return lua_; }
    /// Holds the state until it starts to close, and null from then on.
    std::shared_ptr<lua_State* const> WhileOpen() const { return whileOpen_; }
    Classes& KnownClasses() { return *classes_; }

private:
    void OpenLibraries();
    Function LoadFromReader(const std::string& module);
    Value FindGlobal(std::string_view name);
    void StoreGlobal(std::string_view name, const Value& value);
    void AddGlobalFunction(std::string_view name, Overload overload);

    lua_State* lua_;
    std::shared_ptr<lua_State*> whileOpen_;
    std::unique_ptr<Classes> classes_;
    ModuleReader reader_;
};

}  // namespace lantern::lua
