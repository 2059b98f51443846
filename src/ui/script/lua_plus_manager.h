#pragma once

#include <optional>
#include <string>

#include "base/singleton.h"
#include "platform/lua/state.h"

namespace lantern {

namespace LuaPlusLoader {

/// The bytes of a script module, from the updated files or else the package; nothing when there is no such module.
std::optional<std::string> ReadFile(const std::string& fileName);

}  // namespace LuaPlusLoader

/// The script runtime: the one Lua state, with the game's classes, the module "plus" and the exported globals.
/// The content paths must be set before its first use. Plain tables come from `lua::ToTable` and `lua::ToDict`.
class LuaPlusManager : public Singleton<LuaPlusManager> {
public:
    LuaPlusManager();

    static lua::State& luaState() { return Instance().lua_; }

    /// Makes an instance of a class.
    lua::Function plusNew;
    /// Takes the code and text of a script answer of the server; absent when the scripts have none.
    lua::Function onResponse;

    void Using(const std::string& luaFile) { lua_.Require(luaFile); }
    /// A new instance of the class of that global name, which may be dotted.
    lua::Table New(const std::string& luaClass);
    lua::Table CreateTable() { return lua_.NewTable(); }

private:
    void AddSearchPaths();
    lua::Function FetchFunction(const char* name);
    /// Sets the global functions that scripts call.
    static void Register(lua::State& state);

    lua::State& lua_ = lua::State::Instance();
};

}  // namespace lantern
