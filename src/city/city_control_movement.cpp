// The joystick, the camera drag and the walk to a task point. The joystick itself moves the agent.

#include "city/city_control.h"
#include "platform/engine/scene/time.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

/// Degrees a second, for each pixel of a frame's drag.
constexpr float dragSpeed = 10;
constexpr float lowestPitch = -15;
constexpr float highestPitch = 40;

constexpr float secondsAtStartSpeed = 2;
constexpr float taskStoppingDistance = 0.1F;

}  // namespace

// PlayerStop also turns the agent to the camera's yaw, so the angles that OnMove sets afterwards
// count from the view.
void CityControl::StartMove() {
    isStartMove = true;
    PlayerStop();
}

void CityControl::OnMove(Vec2 vec) {
    if (moveTarget) PlayerStop();
    if (!Player) return;
    Player->ChangeState(PlayerState::run);
    const Vec3 angles = playerObj->LocalEuler();
    // The yaw is local to the agent. A stick pushed straight up, (0, 1), gives atan2(0, 1) = 0
    // degrees, the agent's own heading; one pushed right, (1, 0), gives 90.
    playerObj->SetLocalEuler({angles.x, glm::degrees(std::atan2(vec.x, vec.y)), angles.z});
}

void CityControl::EndMove() {
    isStartMove = false;
    if (Player) Player->ChangeState(PlayerState::stand);
}

void CityControl::PlayerStop() {
    moveTarget = false;
    startTime = 0;
    PlayerAgent->Stop();
    PlayerAgent->ClearPath();
    // The avatar hangs under the agent and would turn with it, so its world rotation is kept here
    // and put back once the agent is aligned.
    const Quat facing = Player ? playerObj->Rotation() : noRotation;
    PlayerAgent->Object().SetLocalRotation(noRotation);
    AlignWithCamera();
    if (!Player) return;
    playerObj->SetRotation(facing);
    Player->ChangeState(PlayerState::stand);
}

void CityControl::AlignWithCamera() {
    InitCameraDir = Pivot().Euler();
    const Vec3 angles = PlayerAgent->Object().Euler();
    PlayerAgent->Object().SetEuler({angles.x, InitCameraDir.y, angles.z});
}

void CityControl::OnDrag(Vec2 delta) {
    const Vec2 turn = delta * dragSpeed * Time::Delta() * ZoomVal;
    // With ZoomVal 1 and a frame of 0.02 s, 5 pixels turn the view by 5 * 10 * 0.02 = 1 degree.
    // Pitch stops at its limits, while yaw wraps: 350 + 20 becomes 10.
    Rota = {std::clamp(Rota.x - turn.y, lowestPitch, highestPitch), std::fmod(Rota.y + turn.x, 360.0F), 0};
    Pivot().SetEuler(Rota);
    GetCameraDis();
}

void CityControl::SetTaskPos(Ref<SceneObject> root) {
    if (root) taskPos = PointsOf(*root, "taskPos");
}

// `pos` counts from 1. True means that the avatar already stands there, and the callback is then
// neither kept nor called. False means either that a walk has begun or that none is possible.
bool CityControl::CheckTaskPos(int pos, std::function<void()> callback) {
    if (!Player || taskPos.Count() < pos) return false;
    movePos = taskPos[pos - 1];
    if (glm::distance(AvatarPosition(), movePos->Position()) < playerTaskDis) return true;

    moveTarget = true;
    startTime = 0;
    taskCallback = std::move(callback);
    Player->ChangeState(PlayerState::run);
    TurnToward(*playerObj, movePos->Position());
    PlayerAgent->speed = startSpeed;
    PlayerAgent->stoppingDistance = taskStoppingDistance;
    PlayerAgent->SetDestination(movePos->Position());
    return false;
}

void CityControl::WalkToTask() {
    if (glm::distance(AvatarPosition(), movePos->Position()) < playerTaskDis) return Arrive();
    // The agent forgets its way when the city is hidden or the avatar rebuilt.
    if (!PlayerAgent->HasPath()) PlayerAgent->SetDestination(movePos->Position());
    Player->ChangeState(PlayerState::run);
    // The next corner of the path, so that the avatar faces the way it walks and not the goal
    // behind a wall.
    target = PlayerAgent->SteeringTarget();
    TurnToward(*playerObj, target);
    startTime += Time::Delta();
    // The max keeps a speed that is already above addSpeed.
    if (startTime > secondsAtStartSpeed) PlayerAgent->speed = std::max(PlayerAgent->speed, addSpeed);
}

void CityControl::Arrive() {
    PlayerStop();
    // Taken out of the field before it runs, so that a callback which starts another walk through
    // CheckTaskPos does not lose the new one.
    const auto callback = std::exchange(taskCallback, nullptr);
    if (!callback) return;
    GUIManager& windows = GUIManager::Instance();
    windows.RecordClear();
    windows.CloseAllUI();
    windows.OpenWindow(GUIManager::homeWindow);
    callback();
}

}  // namespace lantern
