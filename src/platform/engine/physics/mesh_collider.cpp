/*
 * Hits rays against each triangle of a mesh and keeps the nearest hit, after a cheap test of the
 * mesh's bounds. Without a mesh there are no triangles and no hits.
 */
#include "platform/engine/physics/mesh_collider.h"

#include "platform/engine/render/mesh_renderer.h"
#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

template <class Visit>
void ForEachTriangle(const Geometry& geometry, Visit visit) {
    const auto corner = [&](size_t place) { return geometry.vertices[geometry.indices[place]].position; };
    // Adding 2 on the left avoids the wrap that subtracting from an empty, unsigned size would
    // cause. One or two leftover indices are ignored.
    for (size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
        visit(Triangle{corner(first), corner(first + 1), corner(first + 2)});
    }
}

}  // namespace

REGISTER_COMPONENT(MeshCollider);

const Mesh* MeshCollider::Shape() const {
    // The collider's own mesh wins over the one that is drawn.
    if (mesh) return mesh.get();
    const auto renderer = Object().Get<MeshRenderer>();
    return renderer ? renderer->mesh.get() : nullptr;
}

std::vector<Triangle> MeshCollider::LocalTriangles() const {
    std::vector<Triangle> triangles;
    if (const Mesh* shape = Shape()) {
        ForEachTriangle(shape->Data(), [&](const Triangle& triangle) { triangles.push_back(triangle); });
    }
    return triangles;
}

std::optional<float> MeshCollider::LocalIntersect(Vec3 origin, Vec3 direction) const {
    const Mesh* shape = Shape();
    if (!shape) return std::nullopt;
    // The box test finds nothing for a ray that starts inside, yet such a ray can still hit
    // triangles, so Contains is asked first.
    if (!Contains(shape->LocalBounds(), origin) && !Intersect(origin, direction, shape->LocalBounds()))
        return std::nullopt;
    std::optional<float> nearest;
    ForEachTriangle(shape->Data(), [&](const Triangle& triangle) {
        const auto hit = Intersect(origin, direction, triangle);
        if (hit && (!nearest || *hit < *nearest)) nearest = hit;
    });
    return nearest;
}

}  // namespace lantern
