// Behaviours that move a widget's picture, or hand it a colour that a clip drives.

#include "effects/register_effect.h"
#include "platform/widgets/pictures/sprite_widget.h"
#include "platform/widgets/pictures/texture_widget.h"
#include "platform/widgets/text/label.h"

namespace lantern {
namespace {

// Works on its own copy of the texture's uv rectangle, taken once in `Start`. Subclasses change
// that copy and write the whole of it back, so a change that other code makes to `uvRect` later is
// lost at the next write. `TEX` must be set before `Start`, which uses it without a check.
class WidgetScroller : public Effect {
public:
    Ref<TextureWidget> TEX;

protected:
    void Start() override { rect_ = TEX->uvRect; }

    Rect rect_;
};
BOOST_DESCRIBE_STRUCT(WidgetScroller, (Effect), (TEX))

struct UItextureUVoffset : WidgetScroller {
    /// A second.
    Vec2 offsetSpeed{};

    void OnFrame() override {
        // Scaled by the frame's time, so the pace does not depend on the frame rate: 0.5 a second
        // over a frame of 0.02 seconds adds 0.01.
        rect_.x += offsetSpeed.x * Time::Delta();
        rect_.y += offsetSpeed.y * Time::Delta();
        TEX->uvRect = rect_;
    }
};
REGISTER_EFFECT(UItextureUVoffset, (WidgetScroller), (offsetSpeed));

class UItextureUVoffsetNolerp : public WidgetScroller {
public:
    /// Seconds between jumps.
    float fraq = 0.2F;
    float TransMin = 0;
    float TransMax = 1;
    bool transU = false;
    bool transV = false;

    void OnFrame() override {
        if (!timer_.Tick(fraq)) return;
        // Each axis draws its own number from the same range. One whose flag is off keeps the
        // offset that it had at the start.
        if (transU) rect_.x = Random::Real(TransMin, TransMax);
        if (transV) rect_.y = Random::Real(TransMin, TransMax);
        TEX->uvRect = rect_;
    }

private:
    SecondTimer timer_;
};
REGISTER_EFFECT(UItextureUVoffsetNolerp, (WidgetScroller), (fraq, TransMin, TransMax, transU, transV));

struct ColorFollower : Component {
    Color color = Color::white;

    // Written on each frame, so a clip needs to drive only `color`, and a colour set on the widget
    // by other code is soon replaced.
    void OnFrame() override { Target().color = color; }
    virtual Widget& Target() const = 0;
};
BOOST_DESCRIBE_STRUCT(ColorFollower, (Component), (color))

struct ChangeLabColor : ColorFollower {
    Ref<Label> lab;
    Widget& Target() const override { return *lab; }
};
REGISTER_EFFECT(ChangeLabColor, (ColorFollower), (lab));

struct ChangeSprColor : ColorFollower {
    Ref<SpriteWidget> spr;

    void OnStart() override {
        // A sprite that is already set wins over the one on this object.
        if (!spr) spr = Object().Get<SpriteWidget>();
    }
    Widget& Target() const override { return *spr; }
};
REGISTER_EFFECT(ChangeSprColor, (ColorFollower), (spr));

struct ChangeSprtexColor : ColorFollower {
    Ref<TextureWidget> spr;
    Widget& Target() const override { return *spr; }
};
REGISTER_EFFECT(ChangeSprtexColor, (ColorFollower), (spr));

}  // namespace
}  // namespace lantern
