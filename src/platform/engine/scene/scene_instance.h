#pragma once

#include "base/singleton.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The base of a behaviour that a scene brings along, and that is its class's `Instance` from its creation on.
/// Describe it with `Component` as its base.
template <class T>
class SceneInstance : public Component {
public:
    /// The latest; false before the first, and once its scene is gone.
    static Ref<T> Instance() { return Holder::Instance().component; }

    void OnCreate() override { Holder::Instance().component = static_cast<T*>(this); }

private:
    struct Holder : Singleton<Holder> {
        Ref<T> component;
    };
};

}  // namespace lantern
