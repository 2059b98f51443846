/*
 * Sets up the two city controllers on top of the shared CityControl: one with a follower and a
 * pet, one with a lone avatar and a camera that avoids walls. The first fixes the chase distance
 * before the common set-up and adds the pet last. In the second, joystick moves lead to
 * GetCameraDis, which casts a ray from the pivot toward the camera, picks the camera's distance
 * and fades the avatar when the camera comes close. The ray takes its direction from the camera's
 * present place, so the camera must not coincide with the pivot.
 */
#include "city/controllers.h"

#include "base/log.h"
#include "core/layers.h"
#include "data/session.h"
#include "model/player_info.h"
#include "platform/engine/physics/raycast.h"
#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr Vec3 openingView{19.7F, -87.6F, 0};
constexpr float calmIdleSpeed = 0.5F;
/// A camera on the pivot itself would lose its direction.
constexpr float nearestCamera = 0.01F;

}  // namespace

REGISTER_COMPONENT(CityPlayerControl);
REGISTER_COMPONENT(CityPlayerControlChangeGame);

void CityPlayerControl::SetRole() {
    SetChaseDistance();
    CityControl::SetRole();
    // A pet that cannot be shown (its template is not loaded, as for one that newer tables hold) is logged, and must
    // not cut short the set-up that the city's creation goes on with.
    if (Session()->player->ride > 0) Guarded("the player's pet", [this] { AddOwnPet(); });
}

void CityPlayerControlChangeGame::CreateMineHero(const std::string& modelName) {
    CityControl::CreateMineHero(modelName);
    // This comes on top of the factor from SetAni: an avatar made by BuildAvatar idles at 0.75 *
    // 0.5 = 0.375 of the clip's own speed.
    if (const auto clips = Player->roleAni) clips->SetSpeed("stand1", clips->Speed("stand1") * calmIdleSpeed);
    Rota = InitRota = PlayerAgent->Object().Euler();
    Pivot().SetEuler(openingView);
}

void CityPlayerControlChangeGame::OnMove(Vec2 vec) {
    CityControl::OnMove(vec);
    // InitCameraDir holds the pivot's angles at the last alignment. If a drag has turned the view
    // since, the agent is aligned again, and the avatar's local yaw then counts from the new view.
    if (Pivot().Euler() != InitCameraDir) AlignWithCamera();
    GetCameraDis();
}

void CityPlayerControlChangeGame::GetCameraDis() {
    SceneObject& camera = bindCamera->Object();
    const Vec3 pivot = Pivot().Position();
    const Vec3 direction = Normalized(camera.Position() - pivot);
    const auto moveCameraTo = [&](float gap) { camera.SetPosition(pivot + direction * std::max(gap, nearestCamera)); };

    const auto wall = Raycast({pivot, direction}, {.length = PforCameraDis, .layerMask = MaskOf(Layer::MAINCITY)});
    if (!wall) {
        moveCameraTo(FreeCameraDistance(direction));
        return FadeAvatar(1);
    }
    // A hit on the collider named "RoleCamera" is no wall, and the camera stays where it is.
    if (wall->collider->Object().name != "RoleCamera") moveCameraTo(wall->distance);
    const float gap = glm::distance(camera.Position(), pivot);
    // Alpha runs from 0 at allClearDis to 1 at changeAlphaDis. With 1 and 3 for these, a gap of 2
    // gives (2 - 1) / (3 - 1) = 0.5.
    if (gap <= changeAlphaDis) FadeAvatar(Clamp01((gap - allClearDis) / (changeAlphaDis - allClearDis)));
}

float CityPlayerControlChangeGame::FreeCameraDistance(Vec3 direction) const {
    // A camera level with the pivot or above it gives 0. At direction.y = -0.5 it is 30 degrees
    // below; with CameramoveAge 20 and CameramoveNum 0.1 it then comes (30 - 20) * 0.1 = 1 unit
    // closer.
    const float degreesBelow = glm::degrees(std::asin(Clamp01(-direction.y)));
    return PforCameraDis - CameramoveNum * std::max(degreesBelow - CameramoveAge, 0.0F);
}

void CityPlayerControlChangeGame::FadeAvatar(float alpha) const {
    const auto body = playerObj ? playerObj->GetInChildren<SkinnedMeshRenderer>() : nullptr;
    // The figure's own material, so that other models which share the original do not fade with
    // it.
    const auto material = body ? body->OwnMaterial() : nullptr;
    if (!material) return;
    material->SetColor(mainColor, {1, 1, 1, alpha});
    material->SetColor("_OutlineColor", {0, 0, 0, alpha});
}

}  // namespace lantern
