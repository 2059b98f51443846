#pragma once

#include "platform/engine/render/camera.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

struct AnchorGroup;

/// How fast the rig goes to another anchor group, per second.
struct RigSpeeds {
    static constexpr float usualRun = 20;
    static constexpr float usualTurn = 50;

    /// Of the root and the own actors; also of the field of view, in degrees.
    float RunToPosSpeed = usualRun;
    float RunToRotSpeed = usualTurn;
    float RunToOffsetSpeed = usualTurn;
};

/// What carries the main camera in a battle: a root on the wave's camera position, a node that turns about it, and
/// below that one for effects to shake.
class CameraRig {
public:
    Ref<Camera> MainCamera;
    Ref<Camera> GUICamera;
    Ref<SceneObject> MainCameraRoot;
    Ref<SceneObject> MainCameraRotate;
    Ref<SceneObject> MainCameraShake;

    /// Builds the rig at the origin, and takes the main camera in.
    void CreateCameraMoveRoot();
    /// The view from which the scene's start animation begins.
    void ResetCameraToStartFight(const AnchorGroup& first, bool resetCameraRotation) const;
    /// Lets the main camera go, where it stands.
    void Destroy();

    void JumpTo(const AnchorGroup& group) const;
    /// One frame's way. Answers whether the camera has the group's angles and distance; the root may still lag.
    bool MoveTo(const AnchorGroup& group, const RigSpeeds& speeds) const;
    float DegreesTo(const AnchorGroup& group) const;
    float OffsetTo(const AnchorGroup& group) const;

    /// The point among the windows that covers a point of the scene.
    Vec3 OverScene(Vec3 point) const { return GUICamera->ViewportToWorld(MainCamera->WorldToViewport(point)); }

private:
    void SetFieldOfView(float degrees) const;
};

}  // namespace lantern
