/*
 * Tests points and rays against a box in its object's own space.
 */
#include "platform/engine/physics/box_collider.h"

#include "platform/engine/scene/register_component.h"

namespace lantern {

REGISTER_COMPONENT(BoxCollider);

bool BoxCollider::Encloses(Vec3 point) const {
    const bool hasVolume = glm::determinant(Object().LocalToWorld()) != 0;
    // An object flattened along an axis has determinant 0 and encloses nothing; the point is then
    // not converted.
    return hasVolume && Contains(Box(), Object().PointToLocal(point));
}

std::optional<float> BoxCollider::LocalIntersect(Vec3 origin, Vec3 direction) const {
    return Intersect(origin, direction, Box());
}

}  // namespace lantern
