/*
 * Sends one figure between random points while a second one runs after it. `SetPlayerTarget`
 * starts a walk and also draws the length of the stay that follows it; `OnFrame` ends the walk on
 * arrival, counts the stay down and then starts the next.
 */
#include "city/patrol_walker.h"

#include "platform/engine/scene/random.h"
#include "platform/engine/scene/register_component.h"
#include "platform/engine/scene/world.h"

namespace lantern {
namespace {

constexpr float stoppingDistance = 2;
// Larger than `stoppingDistance`, or the agent could halt 2 units short without ever counting as
// arrived.
constexpr float arrivalDistance = 3;
constexpr int shortestStay = 3;
constexpr int longestStay = 9;

}  // namespace

REGISTER_COMPONENT(AutoNavTestSpript);

void AutoNavTestSpript::OnStart() {
    if (!point) point = World::Instance().Find("pointgroup");
    pointGroup = List<Ref<SceneObject>>(point->Children());
    pointCount = pointGroup.Count();
    SetPlayerTarget();
    laseNpcVec = NPC->Object().Position();
    NPC->agent->speed = NPC->MoveSpeed;
    NPC->agent->stoppingDistance = stoppingDistance;
}

void AutoNavTestSpript::OnFrame() {
    if (isMove && glm::distance(Player->Object().Position(), currTarget) <= arrivalDistance) {
        isMove = false;
        Player->ChangeState(PlayerState::stand);
    }
    if (isMove) {
        NPC->agent->SetDestination(Player->Object().Position());
    } else if (time -= Time::Delta(); time <= 0) {
        SetPlayerTarget();
    }
    const Vec3 follower = NPC->Object().Position();
    // The exchange stores this frame's position and yields the last one, so an unmoved follower
    // stands.
    NPC->ChangeState(std::exchange(laseNpcVec, follower) == follower ? PlayerState::stand : PlayerState::run);
}

void AutoNavTestSpript::SetPlayerTarget() {
    // The upper bound is exclusive: whole stays of 3 to 9 seconds.
    time = static_cast<float>(Random::Int(shortestStay, longestStay + 1));
    currTarget = GetNextPoint();
    Player->agent->speed = Player->MoveSpeed;
    Player->agent->stoppingDistance = stoppingDistance;
    Player->agent->SetDestination(currTarget);
    isMove = true;
    Player->ChangeState(PlayerState::run);
}

Vec3 AutoNavTestSpript::GetNextPoint() const {
    return pointGroup[Random::Int(0, pointCount)]->Position();
}

}  // namespace lantern
