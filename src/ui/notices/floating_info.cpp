/*
 * Steps one note through fading, holding and rising. SetState prepares a phase, and isOutOfTime
 * advances it and tells the caller when to move on.
 */
#include "ui/notices/floating_info.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

/// A rising note fades in, and out, in a quarter of a second.
constexpr float risingTransSpeed = 4;

}  // namespace

using enum FloatingState;

REGISTER_COMPONENT(FloatingInfo);

void FloatingInfo::SetState(FloatingState next) {
    state = next;
    delay = 0;
    alpha = state == FadeIn ? 0 : 1;
    if (state == FadeIn) moveSpeed = 0;
    if (state == FixedOut) {
        fixTime = 1;
    } else {
        transSpeed = risingTransSpeed;
    }
}

void FloatingInfo::Reset(float alltime, float moveSize) {
    alpha = 1;
    fixTime = 1;
    transSpeed = 1 / alltime;
    moveSpeed = moveSize / alltime;
}

// The limit is tested before the time is added, so the step that crosses it still runs. With steps
// of 0.2 and a limit of 0.5, the fourth call answers true and changes nothing.
bool FloatingInfo::isOutOfTime(float delta, float check) {
    if (delay > check) return true;
    delay += delta;
    const float change = delta * transSpeed;
    if (state == FixedOut && fixTime > 0) {
        fixTime -= change;
    } else if (state != StopShow) {
        Fade(state == FadeIn ? change : -change);
    }
    if (state != FixedOut) Object().SetPosition(Object().Position() + axisUp * (delta * moveSpeed));
    return false;
}

void FloatingInfo::Fade(float change) {
    alpha += change;
    sprite->SetAlpha(Clamp01(alpha));
    label->SetAlpha(Clamp01(alpha));
}

}  // namespace lantern
