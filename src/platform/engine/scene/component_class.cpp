/*
 * Holds the table of component classes and answers lookups by type, by name and by member. The
 * name map owns the descriptions and the type map points into it, which holds because entries of a
 * `std::map` do not move. A class must be registered before it is looked up by type, or the lookup
 * throws; an unknown name gives null.
 */
#include "platform/engine/scene/component_class.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "base/error.h"
#include "base/type_name.h"

namespace lantern {
namespace {

struct Registry {
    std::map<std::string, ComponentClass, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentClass*> byType;
};

Registry& Classes() {
    // Made at first use, so registrations during static initialization find it whatever the order
    // of the source files.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentClass::Register(const std::type_info& type, ComponentClass componentClass) {
    componentClass.name = TypeName(type);
    const auto [entry, added] = Classes().byName.emplace(TypeName(type), std::move(componentClass));
    // `emplace` keeps the earlier entry when the name is taken, and the throw comes before the
    // type map is touched.
    if (!added) throw Error("two component classes are named {}", entry->first);
    Classes().byType.emplace(type, &entry->second);
}

const ComponentClass& ComponentClass::Of(const std::type_info& type) {
    const auto found = Classes().byType.find(type);
    if (found == Classes().byType.end()) throw Error("{} lacks its REGISTER_COMPONENT", TypeName(type));
    return *found->second;
}

const ComponentClass* ComponentClass::Named(std::string_view name) {
    const auto found = Classes().byName.find(name);
    return found == Classes().byName.end() ? nullptr : &found->second;
}

std::vector<const ComponentClass*> ComponentClass::All() {
    std::vector<const ComponentClass*> all;
    for (const auto& entry : Classes().byName) all.push_back(&entry.second);
    return all;
}

const ComponentClass::Track* ComponentClass::FindTrack(std::string_view field) const {
    for (const Track& track : tracks) {
        if (track.name == field) return &track;
    }
    return nullptr;
}

const ComponentClass::Receiver* ComponentClass::FindReceiver(std::string_view method,
                                                             const std::type_info& argument) const {
    for (const Receiver& receiver : receivers) {
        if (receiver.name == method && *receiver.argument == argument) return &receiver;
    }
    // Falls back to a method without an argument. The second call asks for `void` itself, so the
    // recursion ends there.
    return argument == typeid(void) ? nullptr : FindReceiver(method, typeid(void));
}

}  // namespace lantern
