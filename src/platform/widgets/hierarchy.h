#pragma once

#include <optional>

#include "platform/engine/scene/scene_object.h"
#include "platform/widgets/area.h"

namespace lantern {

/// The first enabled `T` on `object` or the nearest above it.
template <class T>
Ref<T> NearestEnabled(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (const Ref<T> found = object->Get<T>(); found && found->IsEnabled()) return found;
    }
    return {};
}

/// From the space of `object` to that of `ancestor`, or of the world for none. It is made of local poses alone, so
/// moving the ancestor leaves it the same to the last bit.
Mat4 ToAncestor(const SceneObject& object, const SceneObject* ancestor);

/// What the shown widgets on `root` and below it cover, in the space of `root`; nothing without any. A clipping
/// panel further down counts as its clip area.
std::optional<Area> WidgetBounds(SceneObject& root);

}  // namespace lantern
