#pragma once

#include "base/math.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// The root of an interface. It makes the camera of its object orthographic, with one world unit to a virtual pixel
/// whatever the screen's size, and lets pointers reach through it.
class VirtualScreen : public Component {
public:
    /// The virtual length of the screen's longer side...
    float longSide = 1280;
    /// ...unless the sides' ratio is above this one: then the shorter side is `wideShortSide`.
    float wideRatio = 1.8F;
    float wideShortSide = 720;

    void OnEnable() override;
    void OnFrame() override { Fit(); }

    /// Virtual pixels to a screen pixel.
    float Scale() const;
    Vec2 Size() const;

private:
    void Fit();
};
BOOST_DESCRIBE_STRUCT(VirtualScreen, (Component), (longSide, wideRatio, wideShortSide, Scale, Size))

}  // namespace lantern
