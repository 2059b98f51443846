#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/bounds.h"
#include "platform/engine/render/revision.h"

namespace lantern {

class Archive;

struct Vertex {
    Vec3 position{};
    /// (0, 0) is the texture's bottom left corner.
    Vec2 uv{};
    Color color = Color::white;
    Vec3 normal{0, 0, -1};
};

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    glm::vec<4, uint8_t> bones{};
    Vec4 weights{};
};

/// A run of indices that is drawn with one material.
struct MeshPart {
    uint32_t first = 0;
    uint32_t count = 0;
};

struct Geometry {
    std::vector<Vertex> vertices;
    /// Three to a triangle, clockwise when seen from the front.
    std::vector<uint32_t> indices;
    /// None: all indices are one part.
    std::vector<MeshPart> parts;
    /// One for each vertex, or none.
    std::vector<BoneWeights> skin;
    /// For each bone, from the mesh's space to the bone's.
    std::vector<Mat4> bindPoses;

    /// The corners go clockwise.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

/// Triangles to draw or to hit. Geometry that changes every frame keeps one mesh and sets it anew.
class Mesh {
public:
    static constexpr size_t mostBones = 256;

    /// "model.glb#name", "model.glb" for its first mesh, or a shape one unit wide: "quad" (facing -z), "plane"
    /// (facing up), "cube", "sphere".
    static std::shared_ptr<Mesh> Load(Archive& archive, const std::string& entry);

    Mesh() = default;
    explicit Mesh(Geometry geometry) { Set(std::move(geometry)); }

    /// Throws for an index, part or bone that is out of range.
    void Set(Geometry geometry);
    /// It has at least one part.
    const Geometry& Data() const { return geometry_; }
    const Bounds& LocalBounds() const { return bounds_; }
    /// For each bone, around the vertices that it moves.
    const std::vector<Bounds>& BoneBounds() const { return boneBounds_; }
    const Revision& Changes() const { return revision_; }

private:
    Geometry geometry_{.parts = {{}}};
    Bounds bounds_;
    std::vector<Bounds> boneBounds_;
    Revision revision_;
};

}  // namespace lantern
