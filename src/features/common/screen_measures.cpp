/*
 * Measures the screen in pixels and the windows' view in world units, and derives from them the
 * zoom, the clipping of scroll views and the field of view on narrow screens. The zoom is kept in
 * `ScreenZoom`; the other measures are taken afresh on each call.
 */
#include "features/common/screen_measures.h"

#include "core/game_manager.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/screen.h"
#include "platform/widgets/pointer/scroll_view.h"

namespace lantern {

Ref<Camera> CameraNamed(std::string_view name) {
    for (const auto& camera : Camera::All()) {
        if (camera->Object().name == name) return camera;
    }
    return {};
}

void FitNarrowScreen(const Ref<Camera>& camera, float fieldOfView) {
    constexpr float narrowAspect = 1.3334F;
    // The limit lies just above 4/3, so that a screen of exactly 4 to 3 counts as narrow.
    if (camera && camera->Aspect() < narrowAspect) camera->fieldOfView = fieldOfView;
}

namespace CommonFunManager {
namespace {

/// The longer side, then the shorter.
Vec2 Sides() {
    // Sorting the sides gives the same result in portrait and landscape.
    return {std::max(Screen::Width(), Screen::Height()), std::min(Screen::Width(), Screen::Height())};
}

Vec2 WindowsView() {
    const auto camera = GameManager::Instance().guiCamera;
    const Vec3 eye = camera->Object().Position();
    // Viewport point (1, 1) is a corner, so its offset from the eye is half the view.
    return 2.0F * Vec2(camera->ViewportToWorld({1, 1, std::abs(eye.z)}) - eye);
}

List<float> WithRatio(Vec2 size) {
    return {size.x, size.y, size.x / size.y};
}

}  // namespace

float GetZoomValue() {
    // 0 marks a zoom not yet computed. A later change of the screen has no effect until
    // `SetZoomValue` runs again.
    if (ScreenZoom::Instance().zoomValue == 0) SetZoomValue();
    return ScreenZoom::Instance().zoomValue;
}

void SetZoomValue() {
    constexpr float wideFrom = 1.45F;
    constexpr float wideHeight = 640;
    constexpr float squareHeight = 852;
    const Vec2 sides = Sides();
    // 1136 by 640 has a ratio of 1.775 and gives 640 / 640 = 1; 1024 by 768 has 1.33 and gives 852
    // / 768, about 1.11.
    ScreenZoom::Instance().zoomValue = (sides.x / sides.y < wideFrom ? squareHeight : wideHeight) / sides.y;
}

List<float> GetResolutionRatio() {
    return WithRatio(Sides());
}

List<float> GetScreenSize() {
    return WithRatio(WindowsView());
}

void SetScViewClipping(SceneObject& obj) {
    constexpr float margin = 10;
    obj.Require<ScrollView>()->GetPanel()->clipRegion = Vec4(Vec2(0), WindowsView() + margin);
}

}  // namespace CommonFunManager

}  // namespace lantern
