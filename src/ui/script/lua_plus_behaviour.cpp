/*
 * Ties the life of a scene object to a Lua instance. `OnAwake` loads the module, makes the
 * instance, looks up the wanted functions and sets the bind values; the engine's steps then call
 * the stored delegates, which do nothing while they are empty.
 */
#include "ui/script/lua_plus_behaviour.h"

#include <algorithm>

#include "platform/engine/scene/register_component.h"
#include "ui/script/lua_plus_manager.h"

namespace lantern {

REGISTER_COMPONENT(LuaPlusBehaviour);

void LuaPlusBehaviour::OnAwake() {
    LuaPlusManager& runtime = LuaPlusManager::Instance();
    runtime.Using(luaFile);
    // Must be stored before the lookups below: `GetFunction` calls `LiveObject`, which would start
    // `OnAwake` again without an instance.
    luaObject_ = runtime.New(luaClass);

    // Looked up before the bind values are set, so that none of those can take a function's place.
    const auto find = [&](bool wanted, const char* name) { return wanted ? GetFunction(name) : LuaPlusDelegate(); };
    const LuaPlusDelegate luaAwake = find(hasAwake, "awake");
    luaStart_ = find(hasStart, "start");
    luaUpdate_ = find(hasUpdate, "update");
    luaLateUpdate_ = find(hasLateUpdate, "lateUpdate");
    luaFixedUpdate_ = find(hasFixedUpdate, "fixedUpdate");

    for (const LuaSerial& value : bindValues.Clone()) value.SetTo(luaObject_);
    if (luaAwake) luaAwake.luaFunction.Call();  // the one function that does not get the instance
}

lua::Table LuaPlusBehaviour::LiveObject() {
    if (!luaObject_) OnAwake();
    return luaObject_;
}

std::vector<std::string> LuaPlusBehaviour::UnreachedFunctions() {
    // Comes first, since making the instance loads the module that defines the class table.
    const lua::Table instance = LiveObject();
    const auto classTable = LuaPlusManager::luaState().Global<lua::Table>(luaClass);
    if (!classTable) return {};
    std::vector<std::string> names;
    for (const auto& [key, value] : classTable.Entries()) {
        if (!key.Is<std::string>() || !value.Is<lua::Function>()) continue;
        const std::string name = key.As<std::string>();
        // One function that the instance shares with its class is proof enough, so the names
        // gathered so far are dropped.
        if (instance.Get(name) == value) return {};
        names.push_back(name);
    }
    // Lua gives table entries in no fixed order.
    std::ranges::sort(names);
    return names;
}

void LuaPlusBehaviour::OnFrame() {
    luaUpdate_.CallIfDefined(Time::Delta(), Time::UnscaledDelta());
}

}  // namespace lantern
