/*
 * Answers where an agent can stand, how far it can slide and which way leads to a goal, through
 * Detour queries on one baked mesh. The constructor strips the flags from polygons inside
 * obstacles, and the common filter makes the searches pass those by. Places travel as a position
 * together with its polygon, so the result of one call can start the next.
 */
#include "platform/engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "base/checked.h"

namespace lantern {
namespace {

using glm::value_ptr;

// A search that runs out of nodes yields the way to the nearest place it got to.
constexpr int maxSearchNodes = 16384;
constexpr int maxPathLength = 1024;
constexpr int maxSlidePolygons = 64;
// Bounds the work of one `Slide` to 2000 steps.
constexpr float longestSlide = 1000;
/// A longer step could find its way round an obstacle instead of ending at it.
constexpr float longestSlideStep = 0.5F;
const dtQueryFilter anyGround;

// The mean of the corners, which lies inside because the polygons are convex.
Vec3 CentreOf(const dtMeshTile& tile, const dtPoly& polygon) {
    Vec3 sum{};
    for (const size_t corner : std::span(polygon.verts, polygon.vertCount))
        sum += glm::make_vec3(tile.verts + 3 * corner);
    return sum / static_cast<float>(polygon.vertCount);
}

}  // namespace

NavMesh::NavMesh(std::span<const Triangle> ground, const NavSettings& settings,
                 const std::function<bool(Vec3)>& isSolid)
    : polygons_(BakePolygons(ground, settings)), query_(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    if (dtStatusFailed(query_->init(polygons_.get(), maxSearchNodes))) throw Error("a navigation mesh is unusable");
    // The mesh was built from a single tile, so tile 0 holds every polygon. Detour offers only the
    // const overload of `getTile` publicly.
    const dtMeshTile& tile = *std::as_const(*polygons_).getTile(0);
    for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
        // Tested at half the agent's height, clear of the floor itself. The centre decides for the
        // whole polygon.
        if (isSolid(CentreOf(tile, polygon) + axisUp * (settings.agentHeight / 2))) polygon.flags = 0;
    }
}

std::optional<NavPoint> NavMesh::Nearest(Vec3 position, float reach) const {
    NavPoint nearest;
    // The reach is half the size of a box, not a radius. When nothing lies in it, the polygon
    // stays 0.
    query_->findNearestPoly(value_ptr(position), value_ptr(Vec3(reach)), &anyGround, &nearest.polygon,
                            value_ptr(nearest.position));
    return nearest.polygon != 0 ? std::optional(nearest) : std::nullopt;
}

NavPoint NavMesh::Slide(NavPoint from, Vec3 offset) const {
    offset = MoveTowards(Vec3(0), offset, longestSlide);
    // An offset of 1.2 makes 3 steps of 0.4, and a zero offset none. Each step starts where the
    // last one ended, so what a wall holds back is not made up later.
    const int steps = CeilToInt(glm::length(offset) / longestSlideStep);
    for (int i = 0; i < steps; ++i) from = SlideStep(from, from.position + offset / static_cast<float>(steps));
    return from;
}

NavPoint NavMesh::SlideStep(NavPoint from, Vec3 target) const {
    std::array<dtPolyRef, maxSlidePolygons> visited{};
    int count = 0;
    Vec3 reached{};
    query_->moveAlongSurface(from.polygon, value_ptr(from.position), value_ptr(target), &anyGround, value_ptr(reached),
                             visited.data(), &count, maxSlidePolygons);
    if (count == 0) return from;
    NavPoint end{.polygon = visited[count - 1]};
    // Moving along the surface leaves the height unadjusted; this puts the point back onto the
    // polygon where the move ended.
    query_->closestPointOnPoly(end.polygon, value_ptr(reached), value_ptr(end.position), nullptr);
    return end;
}

std::vector<Vec3> NavMesh::FindPath(NavPoint from, NavPoint to) const {
    std::array<dtPolyRef, maxPathLength> corridor{};
    int length = 0;
    query_->findPath(from.polygon, to.polygon, value_ptr(from.position), value_ptr(to.position), &anyGround,
                     corridor.data(), &length, maxPathLength);
    if (length == 0) return {};
    Vec3 end{};
    // The corridor may stop short of the goal, so the way ends at the point of its last polygon
    // that is closest to the goal.
    query_->closestPointOnPoly(corridor[length - 1], value_ptr(to.position), value_ptr(end), nullptr);

    // Enough for the start, the end and one corner at each crossing between neighbouring polygons:
    // length - 1 + 2.
    std::vector<Vec3> corners(length + 1);
    int count = 0;
    query_->findStraightPath(value_ptr(from.position), value_ptr(end), corridor.data(), length,
                             value_ptr(corners.front()), nullptr, nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(count);
    if (!corners.empty()) corners.erase(corners.begin());  // the start itself
    return corners;
}

}  // namespace lantern
