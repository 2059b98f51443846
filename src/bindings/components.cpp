// Components by class name. A class without a binding of its own is shown as the engine knows it.

#include "platform/engine/scene/component_class.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/lua/binding.h"
#include "platform/lua/lineage.h"
#include "platform/lua/tables.h"

namespace lantern {
namespace {

using Argument = std::optional<lua::Slot>;

/// The script's value as a `wanted`, when that is one of `Kinds` and fits.
template <class... Kinds>
std::any Converted(lua::Slot value, const std::type_info& wanted) {
    // A kind is converted only if it is both the wanted type and the type of the script's value.
    // For a wanted int and a value that is text, no kind matches and the result stays empty, which
    // Deliver takes as a misfit.
    std::any converted;
    ((wanted == typeid(Kinds) && value.Is<Kinds>() ? void(converted = value.As<Kinds>()) : void()), ...);
    return converted;
}

/// Calls the method that takes such an argument, or else the one that takes none. False when there is neither.
bool Deliver(Component& component, std::string_view method, Argument argument) {
    // Methods may share a name and differ in their argument, so a misfit moves on to the next one.
    // With one taking an int and one a Vec3, a Vec3 value skips the first and calls the second.
    // The first fit ends the search.
    for (const auto& receiver : component.Class().receivers) {
        if (!argument || receiver.name != method) continue;
        const std::any converted = Converted<bool, int, float, std::string, Vec2, Vec3, Color, Ref<SceneObject>>(
            *argument, *receiver.argument);
        if (!converted.has_value()) continue;
        receiver.call(component, converted);
        return true;
    }
    // Reached without an argument, or with one that no method of that name accepts. In the second
    // case the argument is dropped.
    const auto* plain = component.Class().FindReceiver(method, typeid(void));
    if (plain) plain->call(component, {});
    return plain != nullptr;
}

// Inactive objects receive nothing. The result of Deliver is ignored, so components without such a
// method are no error, and several components can receive the same message.
void SendMessage(SceneObject& object, std::string_view method, Argument argument) {
    if (!object.IsActiveInHierarchy()) return;
    for (const auto& component : object.GetAll()) {
        if (component) Deliver(*component, method, argument);
    }
}

// Finds members at run time in the ComponentClass instead of binding them one by one. Both
// operations return false for a name that the class does not describe.
class DescribedMembers : public lua::RunTimeFields {
public:
    bool Push(const lua::Object& self, lua::Slot key) const override {
        Component& component = ComponentOf(self);
        // Fields are searched before methods, so a field hides a method of the same name.
        if (const auto* field = Named(component.Class().fields, key)) {
            lua::Push(key.lua, field->get(component));
            return true;
        }
        const auto* receiver = Named(component.Class().receivers, key);
        // Only the name is passed on, not the receiver found: which method of that name runs is
        // decided by Deliver once the argument is known.
        if (receiver) lua::Push(key.lua, Caller(receiver->name));
        return receiver != nullptr;
    }

    bool Assign(const lua::Object& self, lua::Slot key, lua::Slot value) const override {
        Component& component = ComponentOf(self);
        const auto* field = Named(component.Class().fields, key);
        if (!field) return false;
        // A known field without a setter is an error, unlike an unknown name, which only returns
        // false.
        if (!field->set) throw Error("{} cannot be set", field->name);
        // The present value is read first because the kind it holds decides how the script's value
        // is converted. If it holds a float, the new value is read as a float.
        ComponentClass::Value changed = field->get(component);
        std::visit([value]<class Kind>(Kind& held) { held = value.As<Kind>(); }, changed);
        field->set(component, changed);
        return true;
    }

private:
    // The cast checks nothing, so these fields may be attached only to classes whose address is
    // that of a Component.
    static Component& ComponentOf(const lua::Object& self) { return *static_cast<Component*>(self.address); }

    template <class Member>
    static const Member* Named(const std::vector<Member>& members, lua::Slot key) {
        // A key that is not text, such as a number, names no member.
        if (!key.Is<std::string_view>()) return nullptr;
        const auto found = std::ranges::find(members, key.As<std::string_view>(), &Member::name);
        return found == members.end() ? nullptr : &*found;
    }

    static std::function<void(Component&, Argument)> Caller(std::string_view method) {
        return [method](Component& component, Argument argument) {
            // A direct call must reach some method, so a misfit throws here, while SendMessage
            // lets it pass.
            if (!Deliver(component, method, argument)) {
                throw Error("{}.{} takes another argument", component.Class().name, method);
            }
        };
    }
};

using Components = std::vector<Ref<Component>>;

// Takes the list by value and thins out that copy, so the order is kept and the caller's list
// stays untouched.
Components OfClass(Components components, std::string_view className) {
    std::erase_if(components, [className](const Ref<Component>& candidate) {
        // Through a reference, typeid gives the class of the actual object rather than Component,
        // so the name is tested against the real class.
        const Component& component = *candidate;
        return !lua::IsA(typeid(component), className);
    });
    return components;
}

Ref<Component> First(const Components& components) {
    return components.empty() ? nullptr : components.front();
}

Ref<Component> GetComponent(SceneObject& object, std::string_view className) {
    return First(OfClass(object.GetAll(), className));
}

// Without the flag, the search covers active objects only.
Components InChildren(SceneObject& object, std::string_view className, std::optional<bool> withInactive) {
    const Search search = withInactive.value_or(false) ? Search::WithInactive : Search::ActiveOnly;
    return OfClass(object.GetAllInChildren<Component>(search), className);
}

// Looks at the object itself first and then climbs parent by parent. The nearest match wins, and
// the result is empty if the topmost object has none either.
Ref<Component> InParents(SceneObject& object, std::string_view className) {
    const Ref<Component> found = GetComponent(object, className);
    return found || !object.Parent() ? found : InParents(*object.Parent(), className);
}

Component& AddComponent(SceneObject& object, std::string_view className) {
    // Only registered class names can be added; others throw before the object is changed.
    const ComponentClass* named = ComponentClass::Named(className);
    if (!named) throw Error("there is no component class \"{}\"", className);
    return object.AddOfClass(*named);
}

}  // namespace

SCRIPT_BINDINGS(Components) {
    lua::Class<Component>(state, "Component")
        .Fields(std::make_unique<DescribedMembers>())
        .Property("object", &Component::Object)
        .Property("className", [](Component& self) { return self.Class().name; })
        .Method("Destroy", [](Component& self, std::optional<float> delay) { self.Destroy(delay.value_or(0)); })
        .Method("DestroyNow", &Component::DestroyNow);

    // The singular lookups return the first match or an empty reference, the plural ones a table
    // that may be empty.
    lua::Class<SceneObject>(state)
        .Method("AddComponent", &AddComponent)
        .Method("GetComponent", &GetComponent)
        .Method("GetComponents",
                [](SceneObject& self, std::string_view name) { return lua::ToTable(OfClass(self.GetAll(), name)); })
        .Method("GetComponentInChildren",
                [](SceneObject& self, std::string_view name, std::optional<bool> withInactive) {
                    return First(InChildren(self, name, withInactive));
                })
        .Method("GetComponentsInChildren", lua::AsTable(&InChildren))
        .Method("GetComponentInParents", &InParents)
        .Method("SendMessage", &SendMessage);
}

}  // namespace lantern
