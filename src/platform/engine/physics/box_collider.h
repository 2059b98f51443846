#pragma once

#include "platform/engine/physics/collider.h"

namespace lantern {

/// A box in its object's space. It may be flat, as those of widgets are.
class BoxCollider : public Collider {
public:
    Vec3 center{0};
    Vec3 size{1};

    bool Encloses(Vec3 point) const override;

private:
    Bounds Box() const { return {center - glm::abs(size) / 2.0F, center + glm::abs(size) / 2.0F}; }
    std::vector<Triangle> LocalTriangles() const override { return FacesOf(Box()); }
    std::optional<float> LocalIntersect(Vec3 origin, Vec3 direction) const override;
};
BOOST_DESCRIBE_STRUCT(BoxCollider, (Collider), (center, size))

}  // namespace lantern
