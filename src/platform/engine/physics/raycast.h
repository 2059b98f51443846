#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/ray.h"
#include "base/singleton.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/scene/running_set.h"

namespace lantern {

/// The running colliders.
class Colliders : public RunningSet<Collider>, public Singleton<Colliders> {};

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{};
    float distance = 0;
};

struct RayLimits {
    float length = std::numeric_limits<float>::infinity();
    /// Bit n lets in the objects of layer n.
    uint32_t layerMask = ~0U;
};

/// Every running collider that the ray hits, the nearest first. A ray does not hit a box that it starts in.
std::vector<RayHit> RaycastAll(const Ray& ray, RayLimits limits = {});
/// The nearest hit: `Raycast(ray, {.length = 10})`.
std::optional<RayHit> Raycast(const Ray& ray, RayLimits limits = {});

}  // namespace lantern
