/*
 * Sets up a city controller and keeps its cameras, controls and visibility in order while it
 * lives. `SetRole` takes the scene root from `City`, measures the cameras, wires the joystick and
 * only then asks for the avatar. From then on the late step keeps the pivot on the avatar and
 * carries on a walk to a task point.
 */
#include "city/city_control.h"

#include "city/city.h"
#include "core/game_manager.h"
#include "features/common/screen_measures.h"
#include "platform/engine/render/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/widgets/layout/anchor.h"
#include "platform/widgets/pointer/pointers.h"
#include "ui/template_binding.h"

namespace lantern {
namespace {

constexpr float narrowFieldOfView = 70;

// Scales a reference height to the short side of the screen. At 1920x1080 the ratio is 1.78, so
// the factor is 640 / 1080, about 0.59; at 2048x1536 it is 1.33, below 1.45, which gives 852 /
// 1536, about 0.55.
float DragFactor() {
    constexpr float tabletRatio = 1.45F;
    constexpr float tabletHeight = 852;
    constexpr float phoneHeight = 640;
    const Vec2 screen = Screen::Size();
    const float shortSide = std::min(screen.x, screen.y);
    return (std::max(screen.x, screen.y) / shortSide < tabletRatio ? tabletHeight : phoneHeight) / shortSide;
}

}  // namespace

void CityControl::SetRole() {
    cityObj = City::Instance().CitySceneObj;
    citysetEnv = cityObj ? cityObj->Get<SetEnvSitting>() : nullptr;
    TakeTitleColor();
    SetUpCameras();
    InitNormalPrefab(ControlCanvas->Object());
    const Ref<CityControl> self = this;
    joystick->onMoveStart = [self] { self->StartMove(); };
    joystick->onMove = [self](Vec2 tilt) { self->OnMove(tilt); };
    joystick->onMoveEnd = [self] { self->EndMove(); };
    CreateMine();
}

void CityControl::SetUpCameras() {
    CityUICamera->orthographicSize = GameManager::Instance().guiCamera->orthographicSize;
    CityUICamera->Object().GetOrAdd<PointerCamera>();
    for (const auto& anchor : ControlCanvas->Object().GetAllInChildren<Anchor>(Search::WithInactive)) {
        anchor->camera = CityUICamera;
    }
    ZoomVal = DragFactor();
    Rota = InitRota;
    InitCameraDir = Pivot().Euler();
    FitNarrowScreen(bindCamera, narrowFieldOfView);
    // Measured after `FitNarrowScreen`, which is handed the same camera.
    PforCameraDis = glm::distance(bindCamera->Object().Position(), Pivot().Position());
}

void CityControl::OnFrame() {
    // The window may be resized.
    CityUICamera->orthographicSize = GameManager::Instance().guiCamera->orthographicSize;
    CountFrame();
}

void CityControl::OnLateStep() {
    if (!Player) return;
    Pivot().SetPosition(LookPoint());
    // Without a scene the pivot still follows the avatar, but nothing walks or chases.
    if (!cityObj) return;
    if (moveTarget) WalkToTask();
    Chase();
}

void CityControl::CountFrame() {
    countedSeconds_ += Time::Delta();
    ++countedFrames_;
    if (countedSeconds_ < 1) return;
    if (fpsText) fpsText->text = fmt::format("FPS:{}", countedFrames_);
    countedSeconds_ = 0;
    countedFrames_ = 0;
}

void CityControl::HideHandler(bool state) {
    if (!ControlCanvas) return;
    ControlCanvas->Object().SetActive(state);
    DragArea()->SetActive(state);
}

// Despite the name, true shows and false hides.
void CityControl::HideCityObjHandler(bool state) {
    HideHandler(state);
    if (cityObj) cityObj->SetActive(state);
    Object().SetActive(state);
}

Task CityControl::AddScene() {
    const CityNames names = CityNames::OfMode();
    PrefabsFactory& prefabs = PrefabsFactory::Instance();
    // `RequirePrefab` below needs the scene loaded, hence the wait. Only this controller's
    // `cityObj` is set afterwards, not the root that `City` holds.
    co_await prefabs.LoadPrefab(PrefabsFactory::SCENE, names.scene);
    World::Instance().LoadScene(*prefabs.RequirePrefab(PrefabsFactory::SCENE, names.scene), SceneMode::Additive);
    cityObj = World::Instance().Find(names.root);
}

}  // namespace lantern
