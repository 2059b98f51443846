/*
 * Checks geometry before a mesh takes it over, then works out the boxes around the whole mesh and
 * around the vertices of its bones. `Set` runs the checks on its own argument before it changes a
 * member, so a failed check leaves the old geometry, boxes and revision in place. The revision
 * moves last, which is what gets the twin on the graphics card renewed.
 */
#include "platform/engine/render/mesh.h"

#include "base/checked.h"
#include "platform/engine/gltf/gltf_geometry.h"
#include "platform/engine/render/shapes.h"

namespace lantern {
namespace {

void CheckRanges(const Geometry& geometry) {
    if (geometry.indices.size() % 3 != 0) throw Error("{} indices make no whole triangles", geometry.indices.size());
    for (const uint32_t index : geometry.indices) {
        if (index >= geometry.vertices.size()) throw Error("the mesh has no vertex {}", index);
    }
    for (const MeshPart& part : geometry.parts) {
        // Widened before the sum: in 32 bits a first of 4294967295 and a count of 2 would wrap to
        // 1 and pass.
        if (size_t{part.first} + part.count > geometry.indices.size()) throw Error("a part lies outside the mesh");
    }
    if (!geometry.skin.empty() && geometry.skin.size() != geometry.vertices.size()) {
        throw Error("only some vertices of the mesh have bones");
    }
    if (geometry.bindPoses.size() > Mesh::mostBones) throw Error("a mesh has at most {} bones", Mesh::mostBones);
}

std::vector<Bounds> BoundsByBone(const Geometry& geometry) {
    std::vector<Bounds> bounds(geometry.bindPoses.size());
    for (size_t i = 0; i < geometry.skin.size(); ++i) {
        const auto& [bones, weights] = geometry.skin[i];
        for (int slot = 0; slot < 4; ++slot) {
            // Slots of weight 0 are checked too, since blending reads the matrices of all four
            // slots whatever their weights.
            if (bones[slot] >= bounds.size()) throw Error("the mesh has no bone {}", bones[slot]);
            if (weights[slot] > 0) bounds[bones[slot]].Include(geometry.vertices[i].position);
        }
    }
    return bounds;
}

}  // namespace

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Both triangles start at `a` and keep the winding. With 4 vertices already there, the indices
    // are 4 5 6 and 4 6 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

std::shared_ptr<Mesh> Mesh::Load(Archive& archive, const std::string& entry) {
    if (auto shape = ShapeNamed(entry)) return std::make_shared<Mesh>(std::move(*shape));
    return LoadModelMesh(archive, entry);
}

void Mesh::Set(Geometry geometry) {
    CheckRanges(geometry);
    boneBounds_ = BoundsByBone(geometry);
    geometry_ = std::move(geometry);
    if (geometry_.parts.empty()) geometry_.parts = {{0, static_cast<uint32_t>(geometry_.indices.size())}};
    bounds_ = {};
    for (const Vertex& vertex : geometry_.vertices) bounds_.Include(vertex.position);
    revision_.Advance();
}

}  // namespace lantern
