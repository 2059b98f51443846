/*
 * Walks agents over navigation meshes, a step each animated frame. `place_`, a point on the mesh,
 * leads and the object's position follows it; a gap between the object and `shownAt_` means that
 * something else moved it, and the agent is placed anew. Each frame locates the agent, walks it
 * along its corners, lets it give way and then shows the result.
 */
#include "platform/engine/navigation/nav_agent.h"

#include "platform/engine/navigation/nav_surface.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

/// How far from a mesh an agent may be put down.
constexpr float placementReach = 10;
// So wide that a target far off the mesh still gives a goal at its nearest place.
constexpr float destinationReach = 1000;
/// Less than this is no distance.
constexpr float closeEnough = 1e-3F;
/// Giving way is a step back and aside, or two agents that meet head-on would never pass.
constexpr float sidestepDegrees = 45;
/// The share of an overlap that giving way undoes per second.
constexpr float yieldRate = 15;

class NavAgents : public RunningSet<NavAgent>, public Singleton<NavAgents> {};

Vec3 Level(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

// One sum tests all three parts: a NaN or an infinity carries through, and opposite infinities add
// up to NaN.
void CheckFinite(Vec3 vector) {
    if (!std::isfinite(vector.x + vector.y + vector.z)) throw Error("an agent is sent to a place that is not a number");
}

}  // namespace

REGISTER_COMPONENT(NavAgent);

void NavAgent::OnEnable() {
    NavAgents::Instance().Join(*this);
}

void NavAgent::OnAnimate() {
    if (!Locate()) return;
    if (HasPath() && !stopped_) Walk(Time::Delta());
    GiveWay(Time::Delta());
    ShowPlace();
}

// Without a mesh, others no longer give way to this agent, and the next `Locate` has to place it
// afresh.
void NavAgent::OnDisable() {
    ClearPath();
    mesh_.reset();
}

// `Locate` comes first, since placing the agent may clear the path or plan toward the old
// destination. True means only that it is on a mesh; `Plan` may still find no way.
bool NavAgent::SetDestination(Vec3 target) {
    CheckFinite(target);
    if (!Locate()) return false;
    stopped_ = false;
    destination_ = target;
    Plan();
    return true;
}

void NavAgent::ClearPath() {
    destination_.reset();
    corners_.clear();
}

Vec3 NavAgent::SteeringTarget() const {
    return HasPath() ? corners_.front() + axisUp * baseOffset : Object().Position();
}

void NavAgent::Move(Vec3 offset) {
    CheckFinite(offset);
    if (!Locate()) return;
    Shift(offset);
    ShowPlace();
}

bool NavAgent::Locate() {
    if (!IsRunning()) return false;
    const bool onMesh = mesh_ && surface_ && surface_->IsRunning();
    if (!onMesh || glm::distance(Object().Position(), shownAt_) > closeEnough) {
        PlaceNear(Object().Position() - axisUp * baseOffset);
    }
    return mesh_ != nullptr;
}

// Takes the closest place among all running surfaces; on a tie the first one stays. `mesh_` is
// reset first, so that null means nothing found yet.
void NavAgent::PlaceNear(Vec3 feet) {
    mesh_.reset();
    for (NavSurface* surface : NavSurfaces::Instance().All()) {
        const auto mesh = surface->Baked();
        const auto place = mesh ? mesh->Nearest(feet, placementReach) : std::nullopt;
        if (!place || (mesh_ && glm::distance(feet, place->position) >= glm::distance(feet, place_.position))) continue;
        surface_ = surface;
        mesh_ = mesh;
        place_ = *place;
    }
    if (!mesh_) return ClearPath();
    ShowPlace();
    Plan();
}

// Needs a mesh. Runs again after every shift, because the corners hold only from the place where
// they were planned.
void NavAgent::Plan() {
    if (!destination_) return;
    const auto goal = mesh_->Nearest(*destination_, destinationReach);
    const auto corners = goal ? mesh_->FindPath(place_, *goal) : std::vector<Vec3>();
    corners_.assign(corners.begin(), corners.end());
    if (!HasPath()) ClearPath();
}

void NavAgent::Walk(float seconds) {
    const float toGo = RemainingDistance() - std::max(stoppingDistance, 0.0F);
    // At speed 3.5 a frame of 0.1 s allows 0.35, but with 0.2 to go the stride is 0.2 and the path
    // ends.
    const float stride = std::min(std::max(speed, 0.0F) * seconds, toGo);
    const Vec3 start = place_.position;
    for (float left = stride; left > 0 && HasPath();) {
        const Vec3 leg = Level(corners_.front() - place_.position);
        place_ = mesh_->Slide(place_, MoveTowards(Vec3(0), leg, left));
        // The whole leg is subtracted, so a negative rest means the corner was not reached. With
        // 0.35 left, a leg of 0.2 drops its corner and leaves 0.15; a leg of 1 gives -0.65 and
        // keeps it.
        left -= glm::length(leg);
        if (left > -closeEnough) corners_.pop_front();
    }
    Face(Level(place_.position - start), seconds);
    if (toGo - stride < closeEnough || !HasPath()) ClearPath();
}

void NavAgent::Face(Vec3 heading, float seconds) {
    if (glm::length(heading) < closeEnough) return;
    const float yaw = Object().Euler().y;
    // The remainder picks the shorter way round: from yaw 350 to heading 10 it is 20, not -340.
    const float turn = std::remainder(glm::degrees(std::atan2(heading.x, heading.z)) - yaw, 360.0F);
    Object().SetEuler({0, yaw + MoveTowards(0.0F, turn, angularSpeed * seconds), 0});
}

void NavAgent::GiveWay(float seconds) {
    Vec3 push{0};
    for (const NavAgent* other : NavAgents::Instance().All()) {
        if (other == this || other->mesh_ != mesh_ || other->avoidancePriority > avoidancePriority) continue;
        const Vec3 apart = place_.position - other->place_.position;
        const float overlap = radius + other->radius - glm::length(apart);
        const Vec3 away = Normalized(Level(apart));
        if (overlap > closeEnough) push += (away == Vec3(0) ? axisRight : away) * overlap;
    }
    // Circles of radius 0.5 that are 0.8 apart overlap by 0.2; at 60 frames a second a quarter of
    // that, 0.05, is undone. The clamp keeps a long frame from pushing farther than the overlap.
    if (push != Vec3(0)) Shift(AngleAxis(sidestepDegrees, axisUp) * push * Clamp01(yieldRate * seconds));
}

void NavAgent::Shift(Vec3 offset) {
    place_ = mesh_->Slide(place_, Level(offset));
    Plan();
}

void NavAgent::ShowPlace() {
    const Vec3 position = place_.position + axisUp * baseOffset;
    if (position != Object().Position()) Object().SetPosition(position);
    // Read back from the object, so that `Locate` compares like with like.
    shownAt_ = Object().Position();
}

float NavAgent::RemainingDistance() const {
    float distance = 0;
    Vec3 from = place_.position;
    // `from` moves on to each corner as its old value is subtracted. Lengths are level, as in
    // `Walk`.
    for (const Vec3 corner : corners_) distance += glm::length(Level(corner - std::exchange(from, corner)));
    return distance;
}

}  // namespace lantern
