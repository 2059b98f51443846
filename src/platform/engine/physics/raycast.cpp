/*
 * Asks the running colliders for their distance along a ray and sorts the hits. Raycast takes the
 * first of the full list, so it costs as much as RaycastAll.
 */
#include "platform/engine/physics/raycast.h"

#include "base/sort.h"
#include "platform/engine/scene/scene_object.h"

namespace lantern {

std::vector<RayHit> RaycastAll(const Ray& ray, RayLimits limits) {
    std::vector<RayHit> hits;
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3(0)) return hits;
    Colliders::Instance().ForEach([&](Collider& collider) {
        // The shift binds before the `&`: a mask of 4 moved by layer 2 leaves 1, which lets the
        // object in.
        if ((limits.layerMask >> collider.Object().Layer() & 1) == 0) return;
        const auto distance = collider.Distance(ray.origin, direction);
        if (distance && *distance <= limits.length)
            hits.push_back({collider, ray.origin + direction * *distance, *distance});
    });
    SortBy(hits, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Raycast(const Ray& ray, RayLimits limits) {
    const auto hits = RaycastAll(ray, limits);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace lantern
