#pragma once

#include <functional>

#include "base/math.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/curve.h"

namespace lantern {

enum class TweenStyle { Once, Loop, PingPong };
BOOST_DESCRIBE_ENUM(TweenStyle, Once, Loop, PingPong)

/// Takes something of its object from one value to another. It plays while it is enabled, so one that a template
/// leaves enabled starts by itself; played once, it disables itself at the end.
class Tween : public Component {
public:
    float duration = 1;
    /// Before each play.
    float delay = 0;
    TweenStyle style = TweenStyle::Once;
    /// From the share of the time to the share of the way.
    Curve curve = Curve::Linear();
    bool ignoreTimeScale = true;

    std::function<void()> onFinished;

    void OnAnimate() override;

    // Both go on from where it is.
    void PlayForward() { Play(1); }
    void PlayReverse() { Play(-1); }
    /// Shows `from`, and leaves it playing or not.
    void ResetToBeginning();

private:
    virtual void Apply(float share) = 0;
    void Play(float direction);

    float progress_ = 0;
    float direction_ = 1;
    float waited_ = 0;
};
BOOST_DESCRIBE_STRUCT(Tween, (Component),
                      (duration, delay, style, curve, ignoreTimeScale, PlayForward, PlayReverse, ResetToBeginning))

/// Of the first widget on its object or below.
struct ColorTween : Tween {
    Color from = Color::white;
    Color to = Color::white;
    void Apply(float share) override;
};
BOOST_DESCRIBE_STRUCT(ColorTween, (Tween), (from, to))

/// Of the panel on its object, or else of the first widget on it or below.
struct AlphaTween : Tween {
    float from = 1;
    float to = 1;
    void Apply(float share) override;
};
BOOST_DESCRIBE_STRUCT(AlphaTween, (Tween), (from, to))

/// The local position.
struct PositionTween : Tween {
    Vec3 from{};
    Vec3 to{};
    void Apply(float share) override;
};
BOOST_DESCRIBE_STRUCT(PositionTween, (Tween), (from, to))

/// The local Euler angles, so 0 to 360 is a full turn.
struct RotationTween : Tween {
    Vec3 from{};
    Vec3 to{};
    void Apply(float share) override;
};
BOOST_DESCRIBE_STRUCT(RotationTween, (Tween), (from, to))

struct ScaleTween : Tween {
    Vec3 from{1};
    Vec3 to{1};
    void Apply(float share) override;
};
BOOST_DESCRIBE_STRUCT(ScaleTween, (Tween), (from, to))

}  // namespace lantern
