#pragma once

#include <functional>
#include <optional>

#include "platform/engine/audio/audio_clip.h"
#include "platform/widgets/widget.h"

namespace lantern {

// Each of these answers to the collider on its own object.

/// Hands clicks to a function: `object->GetOrAdd<ClickListener>()->onClick = ...`.
struct ClickListener : Component {
    std::function<void(Ref<SceneObject> clicked)> onClick;

    void OnClick();
};
BOOST_DESCRIBE_STRUCT(ClickListener, (Component), (OnClick))

/// A click listener that tints a widget while it is pressed or takes no clicks.
class Button : public ClickListener {
public:
    /// By default the first on its object or below.
    Ref<Widget> target;
    Color pressedColor{0.75F, 0.75F, 0.75F, 1};
    Color disabledColor{0.5F, 0.5F, 0.5F, 1};

    void OnEnable() override { Tint(false); }
    void OnDisable() override { Tint(false); }
    void OnPress(bool pressed) { Tint(pressed && IsEnabled()); }

    /// Whether its collider is enabled.
    bool IsClickable() const;
    void SetClickable(bool clickable);

private:
    void Tint(bool pressed);

    /// The target's own colour, while it shows another.
    std::optional<Color> normalColor_;
};
BOOST_DESCRIBE_STRUCT(Button, (ClickListener),
                      (target, pressedColor, disabledColor, OnPress, IsClickable, SetClickable))

/// Scales an object while it is pressed.
class PressScale : public Component {
public:
    /// By default its own.
    Ref<SceneObject> target;
    /// A factor on the scale that the target has.
    Vec3 pressed{0.92F, 0.92F, 1};
    float duration = 0.1F;

    void OnAnimate() override;
    void OnDisable() override;
    void OnPress(bool down);

private:
    SceneObject& Target() const { return target ? *target : Object(); }
    void Show(float share);

    /// The target's own scale, while it shows another.
    std::optional<Vec3> normalScale_;
    float share_ = 0;
    bool down_ = false;
};
BOOST_DESCRIBE_STRUCT(PressScale, (Component), (target, pressed, duration, OnPress))

enum class SoundTrigger { Click, Press, Release };
BOOST_DESCRIBE_ENUM(SoundTrigger, Click, Press, Release)

/// Plays a sound, which goes on when the click closes its window.
struct ClickSound : Component {
    std::shared_ptr<AudioClip> clip;
    SoundTrigger trigger = SoundTrigger::Click;
    float volume = 1;

    void OnPress(bool pressed);
    void Play();
};
BOOST_DESCRIBE_STRUCT(ClickSound, (Component), (clip, trigger, volume, OnPress, Play))

}  // namespace lantern
