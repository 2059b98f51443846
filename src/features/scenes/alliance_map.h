#pragma once

#include "base/math.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// On the drag area of "AllianceUI": pans a camera, at the speed and within the limits that the script has put in the
/// session.
struct AlliancMovePrefab : Component {
    Ref<SceneObject> guiCamera;
    /// The window has yet to hear of a move.
    bool moveboo = false;

    void OnDrag(Vec2 vec);
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(AlliancMovePrefab, (Component), (guiCamera, moveboo, OnDrag))

}  // namespace lantern
