#pragma once

#include <optional>
#include <vector>

#include "platform/engine/physics/geometry.h"
#include "platform/engine/scene/component.h"

namespace lantern {

/// A shape that rays hit while it is running. Nothing moves or bounces: the client has no other use for physics.
class Collider : public Component {
public:
    void OnEnable() override;

    /// In world space.
    std::vector<Triangle> Triangles() const;
    /// Whether a world point lies in its volume; a mere surface has none.
    virtual bool Encloses(Vec3 /*point*/) const { return false; }
    /// How far from `origin` a world ray hits it. `direction` has length 1.
    std::optional<float> Distance(Vec3 origin, Vec3 direction) const;

private:
    virtual std::vector<Triangle> LocalTriangles() const = 0;
    virtual std::optional<float> LocalIntersect(Vec3 origin, Vec3 direction) const = 0;
};
BOOST_DESCRIBE_STRUCT(Collider, (Component), ())

}  // namespace lantern
