/*
 * Collects binding blocks as they register during static initialisation, and runs them on a state
 * when `BindAll` is called. Blocks with equal topics are all kept.
 */
#include "platform/lua/binding.h"

#include <map>

#include <lua.hpp>

#include "platform/lua/class_info.h"

namespace lantern::lua {
namespace {

// A local static is built on first use, so files can register in whatever order they are
// initialised.
std::multimap<std::string_view, void (*)(State&)>& Topics() {
    static std::multimap<std::string_view, void (*)(State&)> topics;
    return topics;
}

}  // namespace

bool detail::RegisterBindings(const char* topic, void (*bind)(State&)) {
    Topics().emplace(topic, bind);
    return true;
}

Facade& Facade::Instance() {
    State& state = State::Instance();
    const auto table = state.Global<Table>(Type().name);
    const StackGuard guard(state.Raw());
    table.Push(state.Raw());
    Type().instance = lua_topointer(state.Raw(), -1);
    return Constant("Instance", table);
}

void BindAll(State& state) {
    struct Bound : Singleton<Bound> {};
    if (Bound::Existing()) return;
    Bound::Instance();
    for (const auto& [topic, bind] : Topics()) bind(state);
}

}  // namespace lantern::lua
