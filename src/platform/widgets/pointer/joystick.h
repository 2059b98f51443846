#pragma once

#include <functional>
#include <optional>

#include "platform/engine/navigation/nav_agent.h"

namespace lantern {

/// An on-screen stick, held by the collider on its object and centred on that object.
class Joystick : public Component {
public:
    /// The knob: a child, which follows the finger within the radius.
    Ref<SceneObject> thumb;
    float radius = 60;
    /// The share of the radius within which the stick has not yet been moved.
    float deadZone = 0.1F;
    /// What it moves, if anything: up is the forward axis of the agent's object.
    Ref<NavAgent> agent;
    /// Units per second, at full tilt.
    float speed = 5;

    std::function<void()> onMoveStart;
    /// In every frame between start and end, with the tilt, whose length is at most 1.
    std::function<void(Vec2 tilt)> onMove;
    std::function<void()> onMoveEnd;

    void OnFrame() override;
    void OnDisable() override { LetGo(); }
    void OnPress(bool pressed);
    void OnDrag(Vec2 delta);

    Vec2 Tilt() const { return tilt_; }

private:
    void Follow();
    void SetTilt(Vec2 tilt);
    void LetGo();

    std::optional<int> pointer_;
    Vec2 tilt_{};
    bool moving_ = false;
};
BOOST_DESCRIBE_STRUCT(Joystick, (Component), (thumb, radius, deadZone, agent, speed, OnPress, OnDrag, Tilt))

}  // namespace lantern
