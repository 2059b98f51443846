#pragma once

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Covers the battle scene and swallows the drags on it: the battle camera does not follow them.
struct FightDragCamera : Component {
    bool canDrag = true;

    static void AddTo(SceneObject& form);

    bool IsDraggable() const { return canDrag; }
    void SetDraggable(bool draggable) { canDrag = draggable; }
    static constexpr Property CanDrag{&FightDragCamera::IsDraggable, &FightDragCamera::SetDraggable};
};
BOOST_DESCRIBE_STRUCT(FightDragCamera, (Component), (canDrag, CanDrag))

}  // namespace lantern
