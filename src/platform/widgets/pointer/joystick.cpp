/*
 * Turns the pointer that pressed the stick into a tilt of length 1 at most, which OnFrame passes
 * to the agent and to onMove. The first pointer holds the stick until its release, and others are
 * ignored meanwhile. An end is announced only if a start was.
 */
#include "platform/widgets/pointer/joystick.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/notify.h"
#include "platform/widgets/pointer/pointers.h"

namespace lantern {

REGISTER_COMPONENT(Joystick);

void Joystick::OnPress(bool pressed) {
    const int pointer = Pointers::Instance().CurrentPointer();
    if (pressed && !pointer_ && IsEnabled()) pointer_ = pointer;
    if (pointer_ != pointer) return;
    pressed ? Follow() : LetGo();
}

void Joystick::OnDrag(Vec2 /*delta*/) {
    if (pointer_ == Pointers::Instance().CurrentPointer()) Follow();
}

void Joystick::OnFrame() {
    // The dead zone matters only for starting; once moving, smaller tilts count too.
    if (!moving_ && glm::length(tilt_) > deadZone) {
        moving_ = true;
        Notify(onMoveStart);
    }
    if (!moving_) return;
    if (agent) {
        const SceneObject& walker = agent->Object();
        agent->Move((walker.Right() * tilt_.x + walker.Forward() * tilt_.y) * speed * Time::Delta());
    }
    Notify(onMove, tilt_);
}

void Joystick::Follow() {
    const Vec2 offset = Object().PointToLocal(Pointers::Instance().LastWorldPosition());
    // With a radius of 50, an offset of 25 gives a tilt of 0.5 and one of 80 is cut to 1. The last
    // term avoids dividing by 0.
    SetTilt(offset / std::max({glm::length(offset), radius, 1.0F}));
}

void Joystick::SetTilt(Vec2 tilt) {
    tilt_ = tilt;
    if (thumb) thumb->SetLocalPosition({tilt * radius, thumb->LocalPosition().z});
}

void Joystick::LetGo() {
    pointer_.reset();
    SetTilt({});
    if (std::exchange(moving_, false)) Notify(onMoveEnd);
}

}  // namespace lantern
