#pragma once

#include <deque>
#include <optional>

#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/scene/component.h"

namespace lantern {

class NavSurface;

/// Keeps its object on the nearest navigation mesh, and walks it to a destination. An object that somebody else has
/// moved goes to the nearest place on the mesh. While the agent is not running, or no mesh is near, it moves nothing.
class NavAgent : public Component {
public:
    /// Units per second.
    float speed = 3.5F;
    /// Degrees per second, with which it turns to face its way.
    float angularSpeed = 360;
    /// It stops when no more than this is left of its way.
    float stoppingDistance = 0;
    /// The object's height above the mesh.
    float baseOffset = 0;
    /// Of two agents whose circles overlap, the one with the higher number gives way; equals both do.
    int avoidancePriority = 50;
    float radius = 0.5F;

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

    /// Starts to walk, also after `Stop`. Where the target cannot be reached, it walks as near as it can. False when
    /// the agent is on no mesh.
    bool SetDestination(Vec3 target);
    /// Halts, and keeps the path.
    void Stop() { stopped_ = true; }
    void ClearPath();
    bool HasPath() const { return !corners_.empty(); }
    /// The next corner of its way; without one, its own position.
    Vec3 SteeringTarget() const;
    /// Moves at once by a world offset, sliding along the edges of the mesh.
    void Move(Vec3 offset);

private:
    /// Brings `place_` in line with the object, and answers whether it is on a mesh.
    bool Locate();
    void PlaceNear(Vec3 feet);
    void Plan();
    void Walk(float seconds);
    void Face(Vec3 heading, float seconds);
    void GiveWay(float seconds);
    void Shift(Vec3 offset);
    void ShowPlace();
    float RemainingDistance() const;

    Ref<NavSurface> surface_;
    std::shared_ptr<const NavMesh> mesh_;
    NavPoint place_;
    /// Where we last put the object; anywhere else is somebody else's doing.
    Vec3 shownAt_{};
    std::optional<Vec3> destination_;
    std::deque<Vec3> corners_;
    bool stopped_ = false;
};
BOOST_DESCRIBE_STRUCT(NavAgent, (Component),
                      (speed, angularSpeed, stoppingDistance, baseOffset, avoidancePriority, radius, SetDestination,
                       Stop, ClearPath, HasPath, SteeringTarget, Move))

}  // namespace lantern
