#pragma once

// The escort's route, which belongs to the window "DartUI". Its script puts the vehicles on it.

#include "base/singleton.h"
#include "platform/engine/render/camera.h"

namespace lantern {

/// The pose of the main camera.
struct DartMap : Singleton<DartMap> {
    Vec3 MainCameraOffset{1, 8, -170};
    Vec3 SaveCameraRota{19, 0, 0};
    Ref<SceneObject> MainCamerObj;
    Ref<Camera> GUICamera;

    void SetCamerapos();
};
BOOST_DESCRIBE_STRUCT(DartMap, (), (MainCameraOffset, SaveCameraRota, MainCamerObj, GUICamera, SetCamerapos))

/// On the window's drag area: a drag pans the route's camera, and a tap on a vehicle opens the robbing window.
struct DartCameraCtr : Component {
    /// The rig and its camera, which is orthographic: drags are measured at no distance from it.
    Ref<SceneObject> cameratemp;
    Ref<Camera> cam;
    /// Where the pointer was before and after the last step, and that step in the world.
    Vec2 first{};
    Vec2 second{};
    Vec3 vecPos{};

    void OnStart() override;
    void OnDragStart();
    void OnDrag(Vec2 delta);
    void OnClick();
};
BOOST_DESCRIBE_STRUCT(DartCameraCtr, (Component),
                      (cameratemp, cam, first, second, vecPos, OnDragStart, OnDrag, OnClick))

/// Where vehicles arrive.
struct DartPrefab : Component {
    /// Two seconds later, tells the window and destroys the vehicle.
    void DetroyGam(Ref<SceneObject> dart, bool flag);
};
BOOST_DESCRIBE_STRUCT(DartPrefab, (Component), (DetroyGam))

namespace CommonFunManager {
/// Hands a vehicle that has arrived to the `DartPrefab` of `obj`.
void DestroyNowDart(SceneObject& obj, SceneObject& dart, bool flag);
}  // namespace CommonFunManager

}  // namespace lantern
