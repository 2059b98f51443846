#pragma once

#include <memory>
#include <span>

#include "base/describe.h"
#include "platform/engine/physics/geometry.h"

class dtNavMesh;

namespace lantern {

/// Who is to walk on a navigation mesh, and how finely it follows the ground.
struct NavSettings {
    float agentRadius = 0.5F;
    float agentHeight = 2;
    float stepHeight = 0.4F;
    /// In degrees.
    float maxSlope = 45;
    float cellSize = 0.2F;
};
BOOST_DESCRIBE_STRUCT(NavSettings, (), (agentRadius, agentHeight, stepHeight, maxSlope, cellSize))

/// The polygons on which an agent can stand. Throws when there are none, or the ground is too large for its cells.
std::shared_ptr<dtNavMesh> BakePolygons(std::span<const Triangle> ground, const NavSettings& settings);

}  // namespace lantern
