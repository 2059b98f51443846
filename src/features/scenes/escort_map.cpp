/*
 * Pans a camera rig over the escort route, turns a tap on a vehicle into the robbing window, and
 * removes vehicles on arrival. OnDragStart must run before OnDrag, because each step is measured
 * from the point stored in `first`. A tap leaves the vehicle in the session and then opens the
 * window. An arrival goes from DestroyNowDart through DetroyGam to a task that waits, calls the
 * window's script and destroys the vehicle.
 */
#include "features/scenes/escort_map.h"

#include "base/log.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "model/dart.h"
#include "platform/engine/input/input.h"
#include "platform/engine/physics/raycast.h"
#include "platform/engine/scene/register_component.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

constexpr Vec2 lowestCamera{-120, 0};
constexpr Vec2 highestCamera{135, 800};
// Negative, so the rig moves against the pointer: a step of 10 world units to the right moves it 2
// to the left.
constexpr Vec2 cameraPerDrag{-0.2F, -0.3F};

bool WasPointerReleased() {
    return std::ranges::any_of(Input::Instance().Events(), [](const InputEvent& event) {
        const auto* pointer = std::get_if<PointerEvent>(&event);
        return pointer && pointer->phase == PointerPhase::Up;
    });
}

Task Arrive(Ref<SceneObject> vehicle, bool flag) {
    constexpr const char* window = "DartUI";
    constexpr float lingerSeconds = 2;
    co_await Seconds(lingerSeconds);
    Guarded(window, [flag] { IfOpen(window).Call("DartArriveAimToDestroy", flag); });
    // Tested only now, since the vehicle may have gone during the wait.
    if (vehicle) vehicle->Destroy();
}

}  // namespace

REGISTER_COMPONENT(DartCameraCtr);
REGISTER_COMPONENT(DartPrefab);

void DartMap::SetCamerapos() {
    MainCamerObj = GameManager::Instance().mainCamera->Object();
    GUICamera = GameManager::Instance().guiCamera;
    MainCamerObj->SetLocalPosition(MainCameraOffset);
    MainCamerObj->SetLocalEuler(SaveCameraRota);
}

void DartCameraCtr::OnStart() {
    cam = cameratemp->GetInChildren<Camera>();
}

void DartCameraCtr::OnDragStart() {
    first = Input::Instance().PointerPosition();
}

void DartCameraCtr::OnDrag(Vec2 /*delta*/) {
    second = Input::Instance().PointerPosition();
    vecPos = cam->ScreenToWorld({second, 0}) - cam->ScreenToWorld({first, 0});
    const Vec3 from = cameratemp->Position();
    cameratemp->SetPosition(
        {glm::clamp(Vec2(from) + Vec2(vecPos) * cameraPerDrag, lowestCamera, highestCamera), from.z});
    // The next step starts here; otherwise the distance already covered would be added again.
    first = second;
}

void DartCameraCtr::OnClick() {
    constexpr const char* robbingWindow = "jiebiaojiemianUI";
    if (!WasPointerReleased() || IsOpen(robbingWindow)) return;
    const auto hit = Raycast(cam->ScreenPointToRay(Input::Instance().PointerPosition()));
    if (!hit || hit->collider->Object().name.find("vehicle_") == std::string::npos) return;
    // Set before the window opens, so that the window can find its vehicle.
    Session()->dartHomeInfo->SetGameobj(hit->collider->Object());
    Open(robbingWindow);
}

void DartPrefab::DetroyGam(Ref<SceneObject> dart, bool flag) {
    StartTask(Arrive(std::move(dart), flag));
}

void CommonFunManager::DestroyNowDart(SceneObject& obj, SceneObject& dart, bool flag) {
    const auto arrival = obj.Require<DartPrefab>();
    dart.SetParent(obj);
    arrival->DetroyGam(dart, flag);
}

}  // namespace lantern
