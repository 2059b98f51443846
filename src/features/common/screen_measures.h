#pragma once

#include <string_view>

#include "base/list.h"
#include "base/ref.h"
#include "base/singleton.h"

namespace lantern {

struct Camera;
class SceneObject;

/// The first running camera whose object has this name.
Ref<Camera> CameraNamed(std::string_view name);
/// On a screen of 4 to 3 or narrower, gives this field of view to the camera, if there is one.
void FitNarrowScreen(const Ref<Camera>& camera, float fieldOfView);

struct ScreenZoom : Singleton<ScreenZoom> {
    float zoomValue = 0;  ///< 0 until it is computed
};

namespace CommonFunManager {

/// The units of the windows to a pixel, as first computed.
float GetZoomValue();
/// Computes it anew.
void SetZoomValue();
/// The longer and the shorter side of the screen in pixels, and their ratio.
List<float> GetResolutionRatio();
/// The width and the height of the windows' view in world units, and their ratio.
List<float> GetScreenSize();
/// Makes the object's scroll view clip just outside that view.
void SetScViewClipping(SceneObject& obj);

}  // namespace CommonFunManager

}  // namespace lantern
