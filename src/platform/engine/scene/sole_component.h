#pragma once

#include "base/singleton.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The base of a manager that is a behaviour. Its `Instance()` is made on first use, on a root object that is named
/// after the class and kept across scenes. Describe it with `Component` as its base.
template <class T>
class SoleComponent : public Component {
public:
    static T& Instance() {
        if (!Existing()) {
            const auto object = SceneObject::Create(TypeName<T>());
            object->KeepAcrossScenes();
            // Known before its creation step, which may lead back here.
            object->SetActive(false);
            Holder::Instance().component = object->template Add<T>();
            object->SetActive(true);
        }
        return *Holder::Instance().component;
    }
    /// The instance if it exists; for last steps and destructors, which must not bring one back.
    static T* Existing() { return Holder::Existing() ? Holder::Existing()->component.Get() : nullptr; }

private:
    struct Holder : Singleton<Holder> {
        Ref<T> component;
    };
};

}  // namespace lantern
