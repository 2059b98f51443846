/*
 * Answers presses and clicks on an object with a handler, a tint, a scale or a sound. Button and
 * PressScale share one scheme: they save the target's normal look before altering it and forget it
 * once it is restored, so a look set in between becomes the new normal.
 */
#include "platform/widgets/pointer/buttons.h"

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/notify.h"
#include "platform/widgets/pointer/pointers.h"

namespace lantern {

REGISTER_COMPONENT(ClickListener);
REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(PressScale);
REGISTER_COMPONENT(ClickSound);

namespace {

// The one audio source behind the click sounds, on an object apart from those clicked.
struct Speaker : Singleton<Speaker> {
    Ref<AudioSource> source;
};

}  // namespace

void ClickListener::OnClick() {
    if (IsEnabled()) Notify(onClick, Object());
}

bool Button::IsClickable() const {
    const auto collider = Object().Get<Collider>();
    return collider && collider->IsEnabled();
}

void Button::SetClickable(bool clickable) {
    Object().Require<Collider>()->SetEnabled(clickable);
    Tint(false);
}

void Button::Tint(bool pressed) {
    if (!target) target = Object().GetInChildren<Widget>();
    if (!target) return;
    // The saved colour goes back first, so that tints do not pile up: from 1, a press shows 0.75
    // and a disabled button then 0.5, not 0.375.
    if (normalColor_) target->color = *std::exchange(normalColor_, std::nullopt);
    if (!pressed && IsClickable()) return;
    normalColor_ = target->color;
    target->color = Color::FromVec4(target->color.ToVec4() * (pressed ? pressedColor : disabledColor).ToVec4());
}

void PressScale::OnAnimate() {
    // At the default duration of 0.1, a frame of 0.02 seconds moves the share by 0.2. A duration
    // of 0 goes all the way at once.
    if (normalScale_) Show(MoveTowards(share_, down_ ? 1 : 0, duration > 0 ? Time::UnscaledDelta() / duration : 1));
}

void PressScale::OnDisable() {
    // Cleared first, because Show forgets the saved scale only when nothing is held down.
    down_ = false;
    if (normalScale_) Show(0);
}

void PressScale::OnPress(bool down) {
    down_ = down && IsEnabled();
    // A press during the way back keeps the saved scale; reading it again would take a
    // half-pressed one for normal.
    if (down_ && !normalScale_) normalScale_ = Target().LocalScale();
}

void PressScale::Show(float share) {
    share_ = share;
    Target().SetLocalScale(*normalScale_ * Lerp(Vec3(1), pressed, share));
    if (share == 0 && !down_) normalScale_.reset();
}

// The release comes just before the click, whose handler may hide this object before it has heard of it.
void ClickSound::OnPress(bool pressed) {
    const bool clicks = !pressed && !Pointers::Instance().Current().dragging;
    const bool due = trigger == SoundTrigger::Click ? clicks : pressed == (trigger == SoundTrigger::Press);
    if (due && IsEnabled()) Play();
}

void ClickSound::Play() {
    if (!clip) return;
    Ref<AudioSource>& source = Speaker::Instance().source;
    if (!source) {
        const auto holder = SceneObject::Create("ClickSounds");
        holder->KeepAcrossScenes();
        source = holder->Add<AudioSource>();
    }
    source->PlayOnce(clip, volume);
}

}  // namespace lantern
