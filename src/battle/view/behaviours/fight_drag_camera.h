#pragma once

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Covers the battle scene and swallows the drags on it: the battle camera does not follow them.
struct FightDragCamera : Component {
    bool canDrag = true;

    static void AddTo(SceneObject& form);
};
BOOST_DESCRIBE_STRUCT(FightDragCamera, (Component), (canDrag))

}  // namespace lantern
