#pragma once

#include <memory>

#include "platform/engine/physics/collider.h"
#include "platform/engine/render/mesh.h"

namespace lantern {

/// The triangles of a mesh, hit from either side.
class MeshCollider : public Collider {
public:
    /// Without one, the mesh that its object's `MeshRenderer` draws.
    std::shared_ptr<Mesh> mesh;

private:
    const Mesh* Shape() const;
    std::vector<Triangle> LocalTriangles() const override;
    std::optional<float> LocalIntersect(Vec3 origin, Vec3 direction) const override;
};
BOOST_DESCRIBE_STRUCT(MeshCollider, (Collider), (mesh))

}  // namespace lantern
