#pragma once

#include "platform/engine/render/camera.h"

namespace lantern {

enum class AnchorSide { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
BOOST_DESCRIBE_ENUM(AnchorSide, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center)

/// Keeps its object at a side or corner of what a camera sees.
class Anchor : public Component {
public:
    AnchorSide side = AnchorSide::Center;
    /// By default the one that shows its object.
    Ref<Camera> camera;

    void OnStart() override { Reposition(); }
    void OnLateStep() override { Reposition(); }
    void Reposition();
};
BOOST_DESCRIBE_STRUCT(Anchor, (Component), (side, camera, Reposition))

}  // namespace lantern
