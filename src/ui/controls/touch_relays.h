#pragma once

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// Repeats the message "OnPress" while its object is held, and sends "OnPressOver" on release; both carry its object.
class MobUIPress : public Component {
public:
    Ref<SceneObject> sendMessageObj;

    void OnPress(bool pressed);
    void OnFixedStep() override;
    /// A hidden object hears of no release, and must not come back repeating.
    void OnDisable() override { stepsHeld_.reset(); }

private:
    void Send(std::string_view message) const;

    std::optional<int> stepsHeld_;
};
BOOST_DESCRIBE_STRUCT(MobUIPress, (Component), (sendMessageObj, OnPress))

/// Passes the drags and clicks on two box colliders, one in each half of the screen's height, to another object.
struct DragScreen : Component {
    Ref<SceneObject> mOnDragObj;

    void OnStart() override;
    void OnDrag(Vec2 delta);
    void OnClick();
};
BOOST_DESCRIBE_STRUCT(DragScreen, (Component), (mOnDragObj, OnDrag, OnClick))

}  // namespace lantern
