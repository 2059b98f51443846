/*
 * Tests points and rays against boxes and triangles, and splits a box into triangles. The ray
 * tests divide by no length, so their answers are in multiples of the direction given, and a ray
 * behind or beside the shape gives nothing.
 */
#include "platform/engine/physics/geometry.h"

#include <algorithm>
#include <limits>

namespace lantern {
namespace {

/// Triangles reach this far, in their own measure, beyond their edges, so that no ray slips between two.
constexpr float seamOverlap = 1e-5F;

}  // namespace

bool Contains(const Bounds& box, Vec3 point) {
    return glm::all(glm::greaterThanEqual(point, box.low)) && glm::all(glm::lessThanEqual(point, box.high));
}

std::vector<Triangle> FacesOf(const Bounds& box) {
    const auto [low, high] = box;
    std::vector<Triangle> triangles;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {low[axis], high[axis]}) {
            Vec3 first = low;
            Vec3 opposite = high;
            first[axis] = opposite[axis] = side;
            // Both triangles share the diagonal from `first` to `opposite` and differ in the
            // corner between. They wind in opposite ways, so no facing can be read from them. Six
            // sides give 12 triangles, even for a flat box.
            for (const int along : {(axis + 1) % 3, (axis + 2) % 3}) {
                Vec3 between = first;
                between[along] = high[along];
                triangles.push_back({first, between, opposite});
            }
        }
    }
    return triangles;
}

std::optional<float> Intersect(Vec3 origin, Vec3 direction, const Bounds& box) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two sides never crosses them, so its origin alone decides, and a
        // division by 0 is avoided.
        if (direction[axis] == 0) {
            if (origin[axis] < box.low[axis] || origin[axis] > box.high[axis]) return std::nullopt;
            continue;
        }
        const float atLow = (box.low[axis] - origin[axis]) / direction[axis];
        const float atHigh = (box.high[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box once it has entered on every axis and until it leaves on one.
        // From -5 with direction 1, sides at -1 and 1 give 4 and 6; a negative direction swaps
        // them, hence min and max.
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<float> Intersect(Vec3 origin, Vec3 direction, const Triangle& triangle) {
    const Vec3 edgeU = triangle[1] - triangle[0];
    const Vec3 edgeV = triangle[2] - triangle[0];
    const Vec3 across = glm::cross(direction, edgeV);
    const float determinant = glm::dot(edgeU, across);
    // The ray runs along the triangle's plane, or the triangle has no area.
    if (determinant == 0) return std::nullopt;
    const Vec3 offset = origin - triangle[0];
    const Vec3 turned = glm::cross(offset, edgeU);
    const float u = glm::dot(offset, across) / determinant;
    const float v = glm::dot(direction, turned) / determinant;
    const float t = glm::dot(edgeV, turned) / determinant;
    // `u` and `v` measure the hit along the two edges from the first corner.
    const bool inside = u >= -seamOverlap && v >= -seamOverlap && u + v <= 1 + seamOverlap;
    return inside && t >= 0 ? std::optional(t) : std::nullopt;
}

}  // namespace lantern
