/*
 * Carries the main camera on three nested nodes: the root holds the position, the next node the
 * angles, and the third is free for shaking, while the camera's own local position gives the
 * distance. CreateCameraMoveRoot must run before the methods that place the rig. After that JumpTo
 * sets an anchor group's view at once, and MoveTo, called once a frame, approaches the same view
 * until it reports arrival.
 */
#include "battle/view/camera_rig.h"

#include "battle/view/map_manager.h"
#include "core/game_manager.h"
#include "platform/engine/scene/time.h"

namespace lantern {
namespace {

constexpr Vec3 SaveCameraRota{25, -56, 0};
constexpr Vec3 MainCameraOffset{-0.5F, 0.3F, -18};
constexpr float nearEnough = 0.05F;

/// As angles read back.
Vec3 AnglesOf(const AnchorGroup& group) {
    // An angle and the same angle a full turn on look alike but lie 360 apart in DegreesTo, so
    // both sides need one range or MoveTo would not arrive.
    const Vec3 angles = group.view->targetcamRot;
    return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

}  // namespace

void CameraRig::CreateCameraMoveRoot() {
    Destroy();
    MainCameraRoot = SceneObject::Create("MainCameraRoot");
    MainCameraRotate = SceneObject::Create("MainCameraRotate", MainCameraRoot);
    MainCameraShake = SceneObject::Create("MainCameraShake", MainCameraRotate);
    SceneObject& camera = MainCamera->Object();
    camera.SetParent(MainCameraShake);
    camera.SetLocalPosition(MainCameraOffset);
    camera.SetLocalRotation(noRotation);
    GameManager::Instance().CreateSkillCameraObj();
}

void CameraRig::ResetCameraToStartFight(const AnchorGroup& first, bool resetCameraRotation) const {
    MainCameraRoot->SetPosition(first.cameraPos->Position());
    // A reset means zero angles; otherwise the rig takes the fixed start view, not the angles of
    // the group.
    MainCameraRotate->SetLocalEuler(resetCameraRotation ? Vec3{} : SaveCameraRota);
}

void CameraRig::Destroy() {
    if (!MainCameraRoot) return;
    // The camera has to leave the tree before the root is destroyed, or it would go with it.
    if (MainCamera) MainCamera->Object().SetParent({});
    // Emptying the root makes a second call return at the first check.
    std::exchange(MainCameraRoot, {})->Destroy();
}

void CameraRig::JumpTo(const AnchorGroup& group) const {
    SetFieldOfView(group.view->fov);
    MainCameraRoot->SetPosition(group.cameraPos->Position());
    MainCameraRotate->SetLocalEuler(group.view->targetcamRot);
    MainCamera->Object().SetLocalPosition(group.view->targetmainCamPos);
}

bool CameraRig::MoveTo(const AnchorGroup& group, const RigSpeeds& speeds) const {
    // With the usual speeds, a frame of 0.05 seconds gives a run of 1 and a turn of 2.5 degrees.
    const float run = speeds.RunToPosSpeed * Time::Delta();
    const float turn = speeds.RunToRotSpeed * Time::Delta();
    const float shift = speeds.RunToOffsetSpeed * Time::Delta();
    SceneObject& camera = MainCamera->Object();
    SetFieldOfView(MoveTowards(MainCamera->fieldOfView, group.view->fov, run));
    MainCameraRoot->SetPosition(MoveTowards(MainCameraRoot->Position(), group.cameraPos->Position(), run));
    MainCameraRotate->SetLocalEuler(MoveTowards(MainCameraRotate->LocalEuler(), AnglesOf(group), turn));
    camera.SetLocalPosition(MoveTowards(camera.LocalPosition(), group.view->targetmainCamPos, shift));
    // The field of view does not count for arrival either.
    return DegreesTo(group) <= nearEnough && OffsetTo(group) <= nearEnough;
}

float CameraRig::DegreesTo(const AnchorGroup& group) const {
    return glm::distance(MainCameraRotate->LocalEuler(), AnglesOf(group));
}

float CameraRig::OffsetTo(const AnchorGroup& group) const {
    return glm::distance(MainCamera->Object().LocalPosition(), group.view->targetmainCamPos);
}

void CameraRig::SetFieldOfView(float degrees) const {
    MainCamera->fieldOfView = degrees;
    // The skill camera, where there is one, gets the same field of view.
    if (const auto skillCamera = GameManager::Instance().SkillCamera()) skillCamera->fieldOfView = degrees;
}

}  // namespace lantern
