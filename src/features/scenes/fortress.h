#pragma once

#include "base/list.h"
#include "platform/engine/render/camera.h"

namespace lantern {

/// The fortress of the guild battle, seen through the main camera.
struct PengLaiManager : Component {
    /// The forts. The children of each show it intact, under attack and destroyed.
    List<Ref<SceneObject>> Pos;
    Vec3 maincamerposition{0.7F, 0.5F, 0.85F};
    Vec3 maincamerEulerAngles{17, -140, 0};
    /// Degrees in a second, for each unit of the windows that a drag covers.
    float selMoveSpeed = 100;
    Ref<SceneObject> MainCamerObj;
    Ref<Camera> GUICamera;

    void OnStart() override;
    /// Turns the camera.
    void OnDrag(Vec2 delta);

    // `pos` counts from 0.
    void HaveNoDestroy(int pos);
    void IsDestroying(int pos);
    void HaveDestroyed(int pos);
};
BOOST_DESCRIBE_STRUCT(PengLaiManager, (Component),
                      (Pos, maincamerposition, maincamerEulerAngles, selMoveSpeed, MainCamerObj, GUICamera, OnDrag,
                       HaveNoDestroy, IsDestroying, HaveDestroyed))

namespace Database {
/// While the fortress is shown: a fort with defenders is intact; any other is under attack with `flag`, and else
/// destroyed.
void SetFort(bool flag);
}  // namespace Database

}  // namespace lantern
