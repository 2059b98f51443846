/*
 * Turns ground triangles into a Detour navigation mesh by way of Recast. The steps of `Bake` must
 * run in order, since each reads what the one before left in the members: triangles become solid
 * spans, then open space split into regions, then polygons with height detail, and at last one
 * Detour mesh. Any step that fails throws, and the owning pointers then free Recast's structures.
 * Each bake gets a `Baker` of its own.
 */
#include "platform/engine/navigation/nav_baking.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/checked.h"

namespace lantern {
namespace {

// The vertical grain of the grid: an agent 2 high needs 40 cells of headroom, and a step of 0.4 is
// 8 cells.
constexpr float cellHeight = 0.05F;
// With cells of 0.2 this allows ground of about 819 units a side.
constexpr float maxCellsPerSide = 4096;
// In cells.
constexpr int minIslandArea = 8 * 8;
// Smaller regions are joined to a neighbour where possible. With cells of 0.2 this is 16 square
// units, and the smallest island 2.56.
constexpr int mergedRegionArea = 20 * 20;
// Longer outline edges along the border of the mesh are split; 60 cells of 0.2 are 12 units.
constexpr int maxEdgeLength = 60;
// How far a simplified outline may stray from the true one, in cells.
constexpr float maxEdgeError = 1.1F;
// Also in cells: `TracePolygons` multiplies it by the cell size, so 0.2 gives a height sample
// every 1.2 units.
constexpr float heightSampleSpacing = 6;

// Recast's objects must go back through its own free functions, so each pointer carries the
// matching one.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, std::string_view step) {
    if (!succeeded) throw Error("baking the navigation mesh failed at {}", step);
}

// Refuses empty ground and corners that are not finite before a grid size is worked out from them.
Bounds BoundsOf(std::span<const Triangle> ground) {
    if (ground.empty()) throw Error("there is no ground to bake a navigation mesh from");
    Bounds bounds;
    for (const Triangle& triangle : ground) {
        for (const Vec3 corner : triangle) {
            if (!std::isfinite(corner.x + corner.y + corner.z)) throw Error("a corner of the ground is not a number");
            bounds.Include(corner);
        }
    }
    return bounds;
}

class Baker {
public:
    // Clearance rounds up, so that an agent never fits under a ceiling lower than itself. The
    // climb rounds to the nearest cell, so that a small float error does not cost a whole one.
    explicit Baker(const NavSettings& settings)
        : settings_(settings),
          clearance_(CeilToInt(settings.agentHeight / cellHeight)),
          climb_(RoundToInt(settings.stepHeight / cellHeight)) {}

    std::shared_ptr<dtNavMesh> Bake(std::span<const Triangle> ground) {
        Rasterize(ground);
        FindRegions();
        TracePolygons();
        return Assemble();
    }

private:
    /// Whichever way it is wound, since a mirrored object is ground too.
    bool IsFlatEnough(const Triangle& triangle) const {
        const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
        // Compares without dividing by the length. A triangle without area has a zero normal, and
        // 0 > 0 makes it unwalkable.
        return std::abs(normal.y) > glm::length(normal) * std::cos(glm::radians(settings_.maxSlope));
    }

    void Rasterize(std::span<const Triangle> ground) {
        Bounds bounds = BoundsOf(ground);
        // Room for an agent above the highest corner.
        bounds.high.y += settings_.agentHeight;
        const Vec3 cells =
            glm::ceil((bounds.high - bounds.low) / Vec3(settings_.cellSize, cellHeight, settings_.cellSize));
        // Checked while the counts are still floats, before they are cut down to int. The height
        // limit is the highest that a Recast span can store.
        if (cells.x > maxCellsPerSide || cells.z > maxCellsPerSide || cells.y > RC_SPAN_MAX_HEIGHT) {
            throw Error("the ground is too large for a navigation mesh with cells of {}", settings_.cellSize);
        }
        Check(rcCreateHeightfield(&context_, *solid_, Truncate(cells.x), Truncate(cells.z), glm::value_ptr(bounds.low),
                                  glm::value_ptr(bounds.high), settings_.cellSize, cellHeight),
              "the grid");
        for (const Triangle& triangle : ground) {
            // Steep triangles go into the grid too, as unwalkable, so that walls still block the
            // space they fill.
            const unsigned char area = IsFlatEnough(triangle) ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Check(rcRasterizeTriangle(&context_, glm::value_ptr(triangle[0]), glm::value_ptr(triangle[1]),
                                      glm::value_ptr(triangle[2]), area, *solid_, climb_),
                  "a triangle");
        }
        // This filter makes low obstacles walkable again where they can be stepped onto, while the
        // next two only take ground away. Run after them, it could bring back ledges that they had
        // removed.
        rcFilterLowHangingWalkableObstacles(&context_, climb_, *solid_);
        rcFilterLedgeSpans(&context_, clearance_, climb_, *solid_);
        rcFilterWalkableLowHeightSpans(&context_, clearance_, *solid_);
    }

    void FindRegions() {
        Check(rcBuildCompactHeightfield(&context_, clearance_, climb_, *solid_, *open_) &&
                  rcErodeWalkableArea(&context_, CeilToInt(settings_.agentRadius / settings_.cellSize), *open_) &&
                  rcBuildDistanceField(&context_, *open_) &&
                  rcBuildRegions(&context_, *open_, /*borderSize=*/0, minIslandArea, mergedRegionArea),
              "the regions");
    }

    void TracePolygons() {
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        Check(rcBuildContours(&context_, *open_, maxEdgeError, maxEdgeLength, *contours), "the outlines");
        if (contours->nconts == 0) throw Error("no part of the ground can be walked on");
        Check(rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) &&
                  rcBuildPolyMeshDetail(&context_, *polygons_, *open_, heightSampleSpacing * settings_.cellSize,
                                        cellHeight, *heights_),
              "the polygons");
        // Any set bit will do for the default query filter. `NavMesh` clears it again for polygons
        // inside obstacles.
        std::fill_n(polygons_->flags, polygons_->npolys, 1);  // queries pass over polygons without a flag
    }

    std::shared_ptr<dtNavMesh> Assemble() const {
        // The arrays are only lent here; Detour packs copies of them into `data`.
        dtNavMeshCreateParams parts{
            .verts = polygons_->verts,
            .vertCount = polygons_->nverts,
            .polys = polygons_->polys,
            .polyFlags = polygons_->flags,
            .polyAreas = polygons_->areas,
            .polyCount = polygons_->npolys,
            .nvp = polygons_->nvp,
            .detailMeshes = heights_->meshes,
            .detailVerts = heights_->verts,
            .detailVertsCount = heights_->nverts,
            .detailTris = heights_->tris,
            .detailTriCount = heights_->ntris,
            .walkableHeight = settings_.agentHeight,
            .walkableRadius = settings_.agentRadius,
            .walkableClimb = settings_.stepHeight,
            .cs = settings_.cellSize,
            .ch = cellHeight,
        };
        rcVcopy(parts.bmin, polygons_->bmin);
        rcVcopy(parts.bmax, polygons_->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
        // DT_TILE_FREE_DATA hands `data` to the mesh, which frees it along with itself.
        Check(dtCreateNavMeshData(&parts, &data, &size) && dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)),
              "the assembly");
        return mesh;
    }

    NavSettings settings_;
    int clearance_;
    int climb_;
    // No logging and no timers; failures show in the return values that `Check` looks at.
    rcContext context_{/*state=*/false};
    Owned<rcHeightfield> solid_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open_{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::shared_ptr<dtNavMesh> BakePolygons(std::span<const Triangle> ground, const NavSettings& settings) {
    // Phrased as a negated conjunction so that a NaN, which fails every comparison, is refused
    // too. Radius and step height may be 0.
    if (!(settings.cellSize > 0 && settings.agentHeight > 0 && settings.agentRadius >= 0 && settings.stepHeight >= 0)) {
        throw Error("a size among the navigation settings is not positive");
    }
    return Baker(settings).Bake(ground);
}

}  // namespace lantern
