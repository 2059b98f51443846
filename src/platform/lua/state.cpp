/*
 * Sets up a Lua state, loads code into it and gives access to its globals. Construction opens the
 * libraries, runs the prelude and then binds the built-in types and functions. Modules that
 * scripts require come from package.preload first and then from the reader. Dotted names such as
 * "pb.load" are walked table by table, and functions bound as globals are also recorded in
 * classes_, from which Operations lists them.
 */
#include "platform/lua/state.h"

#include <lua.hpp>

#include "base/log.h"
#include "base/text.h"
#include "platform/lua/boxed_integer.h"
#include "platform/lua/built_ins.h"
#include "platform/lua/class_info.h"

extern "C" {
int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
int luaopen_lpeg(lua_State* lua);
int luaopen_mime_core(lua_State* lua);
int luaopen_socket_core(lua_State* lua);
}

namespace lantern::lua {
namespace {

// Runs once, with the two functions that OpenLibraries passes as its "...". The new loader goes in
// at position 2, behind the one for package.preload, so modules built into the program win over
// the reader's. When it finds nothing it returns text, which require adds to its error message.
// The new pairs walks a userdata through its enumerator and leaves other values to the old one.
constexpr std::string_view prelude = R"lua(
local log, loadFromReader = ...

-- What is installed on the machine, or lies in the working directory, is none of the game's scripts.
package.path, package.cpath = "", ""
table.insert(package.loaders, 2, function(name)
    return loadFromReader(name) or "\n\tno module '" .. name .. "' in the game's data"
end)

cjson, lpeg, struct = require "cjson", require "lpeg", require "struct"

function print(...)
    local texts = {}
    for index = 1, select("#", ...) do texts[index] = tostring((select(index, ...))) end
    log(table.concat(texts, "\t"))
end

local tablePairs, type = pairs, type
function pairs(collection)
    if type(collection) ~= "userdata" then return tablePairs(collection) end
    local entries = collection:GetEnumerator()
    return function()
        if entries:MoveNext() then return entries.Key, entries.Value end
    end
end
)lua";

bool IsDestroyed(Slot value) {
    const Object* object = ObjectAt(value.lua, value.index);
    // Nil counts as destroyed, but other values that are not objects, such as numbers, do not.
    return object ? object->lifetime.Ended() : IsNil(value.lua, value.index);
}

}  // namespace

State::State()
    : lua_(luaL_newstate()), whileOpen_(std::make_shared<lua_State*>(lua_)), classes_(std::make_unique<Classes>()) {
    // Must come before the libraries are opened, which needs a valid state. The bindings follow
    // because they build on the libraries: BindPb, for one, writes to package.loaded.
    if (!lua_) throw Error("there is no memory for the Lua state");
    OpenLibraries();
    BindBoxedIntegers(*this);
    BindCollections(*this);
    BindMathValues(*this);
    BindMessages(*this);
    BindPb(*this);
    SetGlobal("IsDestroyed", &IsDestroyed);
}

State::~State() {
    *whileOpen_ = nullptr;
    // Closing runs the finalizers of everything still alive, and by then whatever shares
    // whileOpen_ can see that the state is going. The members, classes_ among them, are destroyed
    // only after this.
    lua_close(lua_);
}

void State::OpenLibraries() {
    luaL_openlibs(lua_);
    // These modules are only registered here and open when first required. The prelude requires
    // three of them, so it has to run last.
    AddModule("cjson", luaopen_cjson);
    AddModule("cjson.safe", luaopen_cjson_safe);
    AddModule("lpeg", luaopen_lpeg);
    AddModule("mime.core", luaopen_mime_core);
    AddModule("socket.core", luaopen_socket_core);
    AddModule("struct", OpenStruct);
    Load(prelude, "prelude")
        .Call([](std::string_view text) { Log(LogLevel::Info, text); },
              [this](const std::string& module) { return LoadFromReader(module); });
}

namespace {

/// Leaves the compiled chunk on the stack.
void Compile(lua_State* lua, std::string_view code, std::string_view name) {
    // The "@" tells Lua that the name is a file name, so messages start with "name:line:" and do
    // not quote the code.
    if (luaL_loadbuffer(lua, code.data(), code.size(), fmt::format("@{}", name).c_str()) != 0) {
        // Lua leaves the message on top of the stack. The guard in Load drops it, and
        // CheckCompiles closes its whole state.
        throw Error("{}", ReadString(lua, -1));
    }
}

}  // namespace

void CheckCompiles(std::string_view code, std::string_view name) {
    // A state of its own, so the check leaves no trace in a running one. The code is compiled but
    // not run, and the state is closed even when Compile throws.
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    if (!lua) throw Error("there is no memory for a Lua state");
    Compile(lua.get(), code, name);
}

Function State::Load(std::string_view code, std::string_view name) {
    const StackGuard guard(lua_);
    Compile(lua_, code, name);
    // The result is made before the guard drops the chunk from the stack.
    return detail::ReadTop<Function>(lua_);
}

Function State::LoadFromReader(const std::string& module) {
    // A copy, so that replacing reader_ during the call does not disturb the reader that is
    // running. Reading the member on each call also lets a reader be set after the prelude has
    // run.
    const ModuleReader reader = reader_;
    const auto code = reader ? reader(module) : std::nullopt;
    // Null reaches the prelude's loader as nil, which then answers its "no module" text.
    return code ? Load(*code, module) : nullptr;
}

Value State::Require(std::string_view module) {
    // Lua's require remembers results, so a second call gives the same value without running the
    // module again.
    return Global<Function>("require").Call<Value>(module);
}

void State::AddSearchPath(std::string_view pattern) {
    const auto path = Global<std::string>("package.path");
    // The prelude empties the path, so the first pattern needs no separator. "a/?.lua" and then
    // "b/?.lua" give "a/?.lua;b/?.lua".
    SetGlobal("package.path", fmt::format("{}{}{}", path, path.empty() ? "" : ";", pattern));
}

void State::AddModule(std::string_view name, int (*open)(lua_State*)) {
    const StackGuard guard(lua_);
    lua_pushcfunction(lua_, open);
    Global<Table>("package.preload").Set(name, detail::ReadTop<Function>(lua_));
}

Table State::Globals() {
    // A pseudo-index that is valid at any time, so nothing needs to be pushed.
    return Table(Slot{lua_, LUA_GLOBALSINDEX});
}

Table State::NewTable(int items, int keys) {
    const StackGuard guard(lua_);
    // The sizes only reserve room, and negative ones count as 0.
    lua_createtable(lua_, std::max(items, 0), std::max(keys, 0));
    return detail::ReadTop<Table>(lua_);
}

Value State::FindGlobal(std::string_view name) {
    Value value = Globals();
    for (const std::string& key : Split(name, '.')) {
        // Going deeper needs a table, so for "a.b.c" a missing or plain "a.b" gives an empty value
        // and no error.
        if (!value || !value.Is<Table>()) return {};
        value = value.As<Table>().Get(key);
    }
    return value;
}

void State::StoreGlobal(std::string_view name, const Value& value) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return Globals().Set(name, value);
    const std::string_view outer = name.substr(0, dot);
    // Creates the missing tables from the outside in. For "a.b.c" in an empty state, this call
    // stores a table as "a.b", which first stores one as "a"; then "c" is set in the inner table.
    // Tables that exist are kept.
    if (!FindGlobal(outer)) StoreGlobal(outer, NewTable());
    Global<Table>(outer).Set(name.substr(dot + 1), value);
}

void State::AddGlobalFunction(std::string_view name, Overload overload) {
    AddOperation(classes_->globals, name, std::move(overload));
    const StackGuard guard(lua_);
    // The closure holds only a pointer to the operation inside classes_, so that entry must stay
    // in place as long as scripts can call it.
    PushOperation(lua_, classes_->globals.Find(name)->operation);
    StoreGlobal(name, detail::ReadTop<Value>(lua_));
}

void State::Collect() {
    // Objects are released by the first pass, and the script values that they held by the second.
    Run("collectgarbage() collectgarbage()", "collection");
}

std::vector<OperationInfo> State::Operations(std::string_view className) const {
    const auto named = classes_->byName.find(className);
    // An empty name is no error: it asks for the global functions.
    if (!className.empty() && named == classes_->byName.end()) throw Error("no class is bound as {}", className);
    std::vector<OperationInfo> operations;
    for (const auto& ancestor : (className.empty() ? classes_->globals : *named->second).lineage) {
        for (const auto& [name, member] : ancestor.type->members) {
            for (const Overload& overload : member.overloads) {
                // Each overload gets an entry of its own, so a name with two overloads is listed
                // twice, with different parameters.
                auto& parameters = operations.emplace_back(OperationInfo{name}).parameters;
                for (const Parameter& parameter : overload.parameters) parameters.push_back(parameter.name());
            }
        }
    }
    return operations;
}

}  // namespace lantern::lua
