/*
 * Moves values of an object over time. OnAnimate turns elapsed time into a progress from 0 to 1,
 * sends it through the curve and hands the result to Apply, which each kind of tween defines for
 * its own target. Playing only sets the direction and enables the component.
 */
#include "platform/widgets/motion/tween.h"

#include "platform/engine/scene/register_component.h"
#include "platform/widgets/notify.h"
#include "platform/widgets/panel.h"

namespace lantern {

REGISTER_COMPONENT(ColorTween);
REGISTER_COMPONENT(AlphaTween);
REGISTER_COMPONENT(PositionTween);
REGISTER_COMPONENT(RotationTween);
REGISTER_COMPONENT(ScaleTween);

void Tween::OnAnimate() {
    const float elapsed = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    waited_ += elapsed;
    if (waited_ < delay) return;
    // Only time after the delay counts: with a delay of 0.5, a frame of 0.2 that brings waited_ to
    // 0.6 advances by 0.1. Without a duration, one step goes the whole way.
    progress_ += direction_ * (duration > 0 ? std::min(elapsed, waited_ - delay) / duration : 1);

    if (style == TweenStyle::Loop) progress_ = glm::fract(progress_);
    const bool atEnd = direction_ > 0 ? progress_ >= 1 : progress_ <= 0;
    if (atEnd && style == TweenStyle::PingPong) {
        // Reflects the overshoot, so 1.2 becomes 0.8 and -0.2 becomes 0.2. The clamp below catches
        // a step too long for that.
        progress_ = (direction_ > 0 ? 2.0F : 0.0F) - progress_;
        direction_ = -direction_;
    }
    progress_ = Clamp01(progress_);
    Apply(curve.Evaluate(progress_));
    if (!atEnd || style != TweenStyle::Once) return;
    // The next play waits for the delay again. progress_ stays at the end, so playing on in the
    // same direction finishes at the first step after it.
    waited_ = 0;
    // Disabled before the handler runs, so that a handler which plays the tween again is not
    // overruled.
    SetEnabled(false);
    Notify(onFinished);
}

void Tween::ResetToBeginning() {
    progress_ = 0;
    waited_ = 0;
    Apply(curve.Evaluate(0));
}

void Tween::Play(float direction) {
    direction_ = direction;
    SetEnabled(true);
}

// A curve may overshoot, so the mixes are not clamped.
void ColorTween::Apply(float share) {
    const auto widget = Object().GetInChildren<Widget>(Search::WithInactive);
    if (widget) widget->color = Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), share));
}

void AlphaTween::Apply(float share) {
    if (const auto panel = Object().Get<Panel>()) {
        panel->alpha = glm::mix(from, to, share);
    } else if (const auto widget = Object().GetInChildren<Widget>(Search::WithInactive)) {
        widget->SetAlpha(glm::mix(from, to, share));
    }
}

void PositionTween::Apply(float share) {
    Object().SetLocalPosition(glm::mix(from, to, share));
}

void RotationTween::Apply(float share) {
    Object().SetLocalEuler(glm::mix(from, to, share));
}

void ScaleTween::Apply(float share) {
    Object().SetLocalScale(glm::mix(from, to, share));
}

}  // namespace lantern
