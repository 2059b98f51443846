#include "platform/lua/binding.h"

#include <map>

namespace lantern::lua {
namespace {

std::multimap<std::string_view, void (*)(State&)>& Topics() {
    static std::multimap<std::string_view, void (*)(State&)> topics;
    return topics;
}

}  // namespace

bool detail::RegisterBindings(const char* topic, void (*bind)(State&)) {
    Topics().emplace(topic, bind);
    return true;
}

void BindAll(State& state) {
    struct Bound : Singleton<Bound> {};
    if (Bound::Existing()) return;
    Bound::Instance();
    for (const auto& [topic, bind] : Topics()) bind(state);
}

}  // namespace lantern::lua
