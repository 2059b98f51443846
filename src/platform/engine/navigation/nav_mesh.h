#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/navigation/nav_baking.h"

class dtNavMeshQuery;

namespace lantern {

/// A place on a navigation mesh.
struct NavPoint {
    Vec3 position{};
    uint32_t polygon = 0;
};

/// Where agents can walk, in world space.
class NavMesh {
public:
    /// `isSolid` tells the inside of obstacles, which their surfaces alone would leave as hidden rooms.
    NavMesh(std::span<const Triangle> ground, const NavSettings& settings, const std::function<bool(Vec3)>& isSolid);

    /// Nothing when the mesh is farther than `reach` along some axis.
    std::optional<NavPoint> Nearest(Vec3 position, float reach) const;
    /// Where a straight walk by `offset` ends, sliding along the edges of the mesh.
    NavPoint Slide(NavPoint from, Vec3 offset) const;
    /// The corners of the shortest way, the last being `to` or, when that is cut off, the nearest place to it.
    std::vector<Vec3> FindPath(NavPoint from, NavPoint to) const;

private:
    NavPoint SlideStep(NavPoint from, Vec3 target) const;

    std::shared_ptr<dtNavMesh> polygons_;
    std::shared_ptr<dtNavMeshQuery> query_;
};

}  // namespace lantern
