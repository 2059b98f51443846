/*
 * Fits the object's camera to the screen on enabling and again in each frame, so a resized screen
 * or changed setting needs no call.
 */
#include "platform/widgets/virtual_screen.h"

#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/register_component.h"
#include "platform/widgets/pointer/pointers.h"

namespace lantern {

REGISTER_COMPONENT(VirtualScreen);

void VirtualScreen::OnEnable() {
    Fit();
    Object().GetOrAdd<PointerCamera>();
}

float VirtualScreen::Scale() const {
    const float longer = std::max(Screen::Size().x, Screen::Size().y);
    const float shorter = std::min(Screen::Size().x, Screen::Size().y);
    // With the defaults, 1920 by 1080 (ratio 1.78) scales by 1280 / 1920 to 1280 by 720, and 2400
    // by 1080 (ratio 2.22) scales by 720 / 1080 to 1600 by 720.
    return longer / shorter > wideRatio ? wideShortSide / shorter : longSide / longer;
}

Vec2 VirtualScreen::Size() const {
    return Screen::Size() * Scale();
}

void VirtualScreen::Fit() {
    const auto camera = Object().Require<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = Size().y / 2;
}

}  // namespace lantern
