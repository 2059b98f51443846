/*
 * Holds one state object per game status and passes each frame, fixed step and late step on to the
 * current one. `ChangeState` is the single place that swaps states after creation; the other
 * switching methods first record where `CHANGE` should lead, or turn a script's number into a
 * status. `OnCreate` must have run before the current state is asked for.
 */
#include "core/game_manager.h"

#include "base/log.h"
#include "core/layers.h"
#include "effects/bloom.h"
#include "net/tcp_connect.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

constexpr int stateCount = static_cast<int>(GameStatus::MAX_STATUS);
/// The windows are drawn after every camera of a scene.
constexpr float guiCameraOrder = 10;
/// In virtual pixels, to either side of the windows' plane: room for the models that stand in them.
constexpr float guiCameraDepth = 2000;

GameStatus StatusAt(int index) {
    return static_cast<GameStatus>(CheckedIndex(index, stateCount));
}

Ref<Camera> CreateCamera(std::string name) {
    const auto object = SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object->Add<Camera>();
}

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::OnCreate() {
    // The position in the list equals the number of the status, on which `State`, `SetState` and
    // `ChangeState` rely.
    for (int i = 0; i < stateCount; ++i) states_.push_back(std::make_shared<GameState>(StatusAt(i)));
    current_ = At(states_, static_cast<int>(GameStatus::PRELOAD));
    Listener = Object().Add<AudioListener>();
    CreateCameras();
}

void GameManager::CreateCameras() {
    mainCamera = CreateCamera("Main Camera");
    mainCamera->Object().tag = Camera::mainTag;
    // Leaves out the windows, which `guiCamera` draws, and two further layers.
    mainCamera->cullingMask = ~MaskOf(Layer::GUI, Layer::UI3D, Layer::CGStory);
    mainCamera->Object().Add<PostBloom>();  // on while the device's switch is; the first battle's end removes it

    guiCamera = CreateCamera("GUICamera");
    guiCamera->Object().tag = "GuiCamera";
    guiCamera->Object().SetLayer(LayerIndex(Layer::GUI));
    guiCamera->cullingMask = MaskOf(Layer::GUI);
    // Clearing the depth alone keeps the scene drawn before visible behind the windows.
    guiCamera->clearMode = ClearMode::Depth;
    guiCamera->order = guiCameraOrder;
    guiCamera->orthographic = true;
    // The negative near plane puts the windows' plane in the middle of the visible range, from
    // -2000 to 2000.
    guiCamera->nearClip = -guiCameraDepth;
    guiCamera->farClip = guiCameraDepth;
}

void GameManager::OnFrame() {
    if (TcpConnect::Instance().Update()) TellOfBreak();
    CurrentState()->Update();
}

void GameManager::OnFixedStep() {
    // Guarded, so that a failing step of the state does not keep the connection from being looked
    // after.
    Guarded(EnumName(Status()), [this] { CurrentState()->FixedUpdate(); });
    KeepConnectionUp();
}

void GameManager::OnLateStep() {
    CurrentState()->LateUpdate();
}

void GameManager::SetState(std::shared_ptr<GameState> state) {
    // Read before the move, which leaves `state` empty. `current_` is not touched: replacing the
    // state that is running takes effect when its status is next entered.
    const int index = static_cast<int>(state->type);
    At(states_, index) = std::move(state);
}

GameState& GameManager::State(GameStatus status) const {
    return *At(states_, static_cast<int>(status));
}

bool GameManager::ChangeState(GameStatus status) {
    // A copy of the pointer, so the target survives even if `SetState` replaces it during the
    // switch.
    const auto target = At(states_, static_cast<int>(status));
    const GameStatus previous = Status();
    // Asked before anything is changed, so after a refusal the old state simply runs on.
    if (!target->CanSwitch(previous)) return false;
    // A state that fails to tidy up must not trap the player in it.
    Guarded(EnumName(previous), [&] { CurrentState()->Exit(status); });
    // `Exit` still sees the old status and `Enter` already the new one. A switch made within
    // `Enter` therefore starts from the new state.
    current_ = target;
    target->Enter(previous);
    return true;
}

void GameManager::SwitchThroughChange(GameStatus next) {
    // Stored first, so that `CHANGE` can already read its goal while it is entered. The goal stays
    // stored even if the switch is refused.
    SetChangeStateNext(next);
    ChangeState(GameStatus::CHANGE);
}

void GameManager::SwitchThroughChange(SpecialUIs scene) {
    nowspecialUI = scene;
    SwitchThroughChange(GameStatus::SPECIALUI);
}

bool GameManager::ChangeStateUseIndex(int stateIndex) {
    return ChangeState(StatusAt(stateIndex));
}

void GameManager::SetChangeStateNextByIndex(int index) {
    SetChangeStateNext(StatusAt(index));
}

void GameManager::SetChangeStateNextByIndex(int index, int scene) {
    SetChangeStateNextByIndex(index);
    // For any other status the scene number is ignored and the previous scene kept.
    if (next_ == GameStatus::SPECIALUI) nowspecialUI = static_cast<SpecialUIs>(scene);
}

}  // namespace lantern
