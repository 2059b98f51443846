// The life of an object: creation, activation, components and destruction.

#include "platform/engine/scene/scene_object.h"

#include <algorithm>

#include "base/log.h"
#include "platform/engine/scene/component_class.h"
#include "platform/engine/scene/world.h"

namespace lantern {

SceneObject& SceneObject::CreateDormant(std::string name) {
    SceneObject& object = World::Instance().Own(std::unique_ptr<SceneObject>(new SceneObject));
    object.name = std::move(name);
    return object;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    // Checked before anything is made, so a refusal leaves no stray object in the world.
    if (parent) parent->CheckNotDying();
    SceneObject& object = CreateDormant(std::move(name));
    object.SetParent(parent, Keep::LocalPose);
    return object;
}

void SceneObject::Destroy(float delay) {
    World::Instance().DestroyLater(*this, delay);
}

// Works in passes over the whole tree: mark and collect, run all last steps, release the
// components, then expire the objects. Thus each last step still finds refs to the rest of the
// tree valid. A call from within those steps returns at once for an object already marked.
void SceneObject::DestroyNow() {
    if (dying_) return;
    std::vector<SceneObject*> dying;
    std::vector<Component*> components;
    for (const auto& object : Tree(Search::WithInactive)) {
        // A part that is dying already has led here from its own last steps, and is released by that call.
        if (std::exchange(object->dying_, true)) continue;
        dying.push_back(object.Get());
        for (const auto& component : object->components_) components.push_back(component.get());
    }
    // A last step may itself destroy another component of the list; `End` and `Release` then find
    // it done and return.
    for (Component* component : components) component->End();
    for (Component* component : components) component->Release();
    Unlink();
    for (SceneObject* object : dying) {
        // Set directly, because `RefreshActive` does nothing for a dying object and the components
        // have had their last steps.
        object->activeInHierarchy_ = false;
        object->children_.clear();
        object->Expire();
        World::Instance().Bury(*object);
    }
}

void SceneObject::CheckNotDying() const {
    if (dying_) throw Error("nothing can be added to the destroyed {}", name);
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= layerCount) throw Error("there is no layer {}", value);
    layer_ = value;
}

void SceneObject::SetLayerInChildren(int value) {
    // Throws for a bad layer before any child has been changed.
    SetLayer(value);
    for (SceneObject* child : children_) child->SetLayerInChildren(value);
}

void SceneObject::SetActive(bool value) {
    // The object's own wish. Under an inactive parent it is kept, but takes effect only once the
    // parent is active.
    active_ = value;
    RefreshActive();
}

// All flags change before any step runs, so that every step sees the tree in its new state.
void SceneObject::RefreshActive() {
    if (dying_) return;
    std::vector<Component*> affected;
    SpreadActive(affected);
    // A step may switch objects again; the nested change runs to its end first, and each later
    // `Refresh` goes by the flags it finds at its turn.
    for (Component* component : affected) component->Refresh();
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    const bool shouldBeActive = active_ && (parent_ ? parent_->activeInHierarchy_ : !dormant_);
    // Descendants depend on what lies above only through this flag, so where it stays the same the
    // whole branch can be skipped.
    if (activeInHierarchy_ == shouldBeActive) return;
    activeInHierarchy_ = shouldBeActive;
    // An object's components come before those of its children, so the steps run from the top
    // down.
    for (const auto& component : components_) affected.push_back(component.get());
    for (SceneObject* child : children_) child->SpreadActive(affected);
}

Component& SceneObject::AddOfClass(const std::type_info& type) {
    return AddOfClass(ComponentClass::Of(type));
}

Component& SceneObject::AddOfClass(const ComponentClass& componentClass) {
    CheckNotDying();
    // Refers to the component itself and not to its place in the list, so it stays valid when
    // `OnCreate` adds more components and the list grows.
    Component& component = *components_.emplace_back(componentClass.make());
    component.object_ = this;
    component.class_ = &componentClass;
    // Must follow both assignments, since `OnCreate` may use the object and the class, and the
    // error log reads them too.
    component.Refresh();
    return component;
}

std::unique_ptr<Component> SceneObject::TakeOut(Component& component) {
    // The component must be in this object's list. `Release` sees to that by asking the
    // component's own object, and does so once.
    const auto place = std::ranges::find(components_, &component, &std::unique_ptr<Component>::get);
    auto taken = std::move(*place);
    components_.erase(place);
    return taken;
}

void SceneObject::SendMessage(std::string_view method, const std::any& argument) {
    if (!activeInHierarchy_) return;
    for (const auto& component : GetAll()) {
        // A receiver may destroy components that are still to come, so each is tested at its turn.
        // An empty `std::any` has the type `void`, which finds the methods without an argument.
        const auto* receiver = component ? component->Class().FindReceiver(method, argument.type()) : nullptr;
        if (!receiver) continue;
        Guarded(fmt::format("{}.{} on {}", component->Class().name, method, name),
                [&] { receiver->call(*component, argument); });
    }
}

}  // namespace lantern
