/*
 * Runs the farm's scene. `OnCreate` builds a record for each field and notes where the camera
 * starts, and `SetFieldState` later changes the ground and plant of a field by its id. The fixed
 * step watches the player's own farm and sends a harvest request when its time has come, with two
 * flags keeping a second request back until the answer. The camera either stands at one of three
 * poses or plays a clip, and each change stops the running clip first.
 */
#include "features/farm/manor_manager.h"

#include "data/session.h"
#include "features/common/server_time.h"
#include "model/manor.h"
#include "net/send/message_send.h"
#include "platform/engine/animation/animation_player.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(ManorManager);

void ManorManager::FieldInfo::SetState(int value) {
    state = value;
    // An unknown value is still remembered in `state`, but the ground objects keep their look.
    if (state != untilled && state != tilled) return;
    earth1->SetActive(state == untilled);
    earth2->SetActive(state == tilled);
    closed->SetActive(state == untilled);
}

void ManorManager::FieldInfo::SetPlant(int plant, const List<Ref<SceneObject>>& templates) {
    plantid = plant;
    if (plant <= 0) return;
    // Plant ids start at 1 and the templates at 0, so plant 3 is a copy of `templates[2]`. An id
    // must not exceed the number of templates.
    const auto grown = templates[plant - 1]->Copy();
    grown->SetParent(fieldobj);
    grown->SetLocalPosition({});
    if (const auto old = std::exchange(plantobj, grown)) old->Destroy();
}

void ManorManager::OnCreate() {
    SceneInstance::OnCreate();
    // Taken before anything here moves the camera, so that state 0 can bring it back to this pose.
    camerapos1 = cameraobj->LocalPosition();
    cameraRot1 = cameraobj->LocalEuler();
    for (const auto& field : fields) {
        // The count before the insertion serves as the id, so ids run 0, 1, 2 in the order of
        // `fields`.
        FieldInfo info{.earthid = fieldinfo.Count(),
                       .fieldobj = field,
                       .earth1 = field->Require("mesh_earth_01"),
                       .earth2 = field->Require("mesh_earth_02"),
                       .closed = field->Require("mesh_closed")};
        info.SetState(FieldInfo::untilled);
        fieldinfo.Set(info.earthid, info);
    }
}

void ManorManager::OnFixedStep() {
    // After a log-out the scene stands a few frames longer than the session.
    if (!Database::HasSession()) return;
    const auto farm = Session()->manorinfo[ManorInfo::ownSlot];
    if (!farm->updatestate || CommonFunManager::GetSynNowTime() < farm->nextTime || awaitingHarvest_) return;
    // Both flags change before the request goes out, so the fixed steps that follow do not send it
    // again.
    farm->updatestate = false;
    awaitingHarvest_ = true;
    MessageSend::Instance().SendPBManorHarvestRequest(ManorInfo::harvestNow);
}

void ManorManager::SetCameraState(int value) {
    state = value;
    SetState();
}

void ManorManager::SetState() {
    // The clip stops even when `state` has no pose; the camera then stays where the clip left it.
    StopCamAni();
    const List<std::pair<Vec3, Vec3>> poses{
        {camerapos1, cameraRot1}, {camerapos2, cameraRot2}, {camerapos3, cameraRot3}};
    if (!poses.HasIndex(state)) return;
    cameraobj->SetLocalPosition(poses[state].first);
    cameraobj->SetLocalEuler(poses[state].second);
}

void ManorManager::StopCamAni() {
    cameraobj->Require<AnimationPlayer>()->Stop();
}

void ManorManager::PlayCamAni(const std::string& aniname, int theme) {
    StopCamAni();
    cameraobj->Require<AnimationPlayer>()->Play(aniname + std::to_string(theme));
}

void ManorManager::SetFieldState(int earthid, int earth, int plant) {
    FieldInfo* field = fieldinfo.Find(earthid);
    if (!field) return;
    field->SetState(earth);
    field->SetPlant(plant, plants);
}

}  // namespace lantern
