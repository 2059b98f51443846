/*
 * Turns the triangle primitives of a glTF mesh into one Geometry, with vertices, indices and parts
 * laid end to end. A PrimitiveReader reads and checks a whole primitive in its constructor, and
 * its Append methods then copy the result out. ReadGeometry runs one reader for each primitive and
 * adds the bind poses when there is a skin. LoadModelMesh and CheckModelMeshes find the model
 * through the archive, call ReadGeometry and put the entry's place in front of its errors.
 */
#include "platform/engine/gltf/gltf_geometry.h"

#include <tiny_gltf.h>

#include <numeric>
#include <set>

#include <glm/gtc/color_space.hpp>

#include "base/checked.h"
#include "platform/engine/archive/archive.h"

namespace lantern {
namespace {

// Positions are read first, since their count is what the indices and the other attributes are
// checked against. The reader keeps references to the model and the primitive, so both must
// outlive it.
class PrimitiveReader {
public:
    PrimitiveReader(const GltfModel& model, const tinygltf::Primitive& primitive)
        : model_(model), primitive_(primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Error("only lists of triangles are supported");
        if (!Has("POSITION")) throw Error("a primitive has no positions");
        for (const Vec3& position : model.Read<Vec3>(primitive.attributes.at("POSITION"))) {
            vertices_.push_back({.position = GltfModel::ToOurAxes(position)});
        }
        // Must come before the normals, because DeriveNormals walks the triangles.
        ReadIndices();
        Has("NORMAL") ? ReadNormals() : DeriveNormals();
        if (Has("TEXCOORD_0")) ReadUvs();
        if (Has("COLOR_0")) ReadColors();
    }

    // The part is recorded before the indices grow, so it starts at their old end. Indices are
    // shifted past the vertices already there: with 100 vertices in the geometry, index 2 becomes
    // 102.
    void AppendTo(Geometry& geometry) const {
        const auto firstVertex = static_cast<uint32_t>(geometry.vertices.size());
        geometry.parts.push_back(
            {static_cast<uint32_t>(geometry.indices.size()), static_cast<uint32_t>(indices_.size())});
        geometry.vertices.insert(geometry.vertices.end(), vertices_.begin(), vertices_.end());
        for (const uint32_t index : indices_) geometry.indices.push_back(firstVertex + index);
    }

    // Adds one entry for each vertex, so it has to run once beside each AppendTo to keep skin and
    // vertices in step.
    void AppendSkinTo(Geometry& geometry) const {
        const auto joints = Attribute<Vec4>("JOINTS_0");
        const auto weights = Attribute<Vec4>("WEIGHTS_0");
        for (size_t i = 0; i < vertices_.size(); ++i) {
            const float total = glm::dot(weights[i], Vec4(1));
            // Weights are scaled to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0).
            // Without a positive total, the first joint takes the whole weight, which also avoids
            // a division by zero.
            BoneWeights skin{.weights = total > 0 ? weights[i] / total : Vec4(1, 0, 0, 0)};
            for (int slot = 0; slot < 4; ++slot) {
                // A slot without weight keeps its default bone, whatever joint number the file
                // holds there.
                if (skin.weights[slot] > 0) skin.bones[slot] = Truncate<uint8_t>(joints[i][slot]);
            }
            geometry.skin.push_back(skin);
        }
    }

private:
    bool Has(const std::string& attribute) const { return primitive_.attributes.contains(attribute); }

    /// One element for each vertex.
    template <class Element>
    std::vector<Element> Attribute(const std::string& name) const {
        // A missing attribute reads as an empty list, so the count check reports it too, unless
        // there are no vertices.
        auto elements = Has(name) ? model_.Read<Element>(primitive_.attributes.at(name)) : std::vector<Element>();
        if (elements.size() != vertices_.size()) throw Error("{} is not given for each vertex", name);
        return elements;
    }

    void ReadIndices() {
        // Without an index list the vertices form triangles in their own order: 0, 1, 2, then 3,
        // 4, 5.
        if (primitive_.indices < 0) {
            indices_.resize(vertices_.size());
            std::iota(indices_.begin(), indices_.end(), 0);
        } else {
            for (const float index : model_.Read<float>(primitive_.indices)) {
                // DeriveNormals uses these values as subscripts without a check of its own, so
                // their range is settled here.
                indices_.push_back(CheckedIndex(Truncate(index), vertices_.size()));
            }
        }
        // The loops over triangles step by three and touch i + 2, so a remainder would take them
        // past the end.
        if (indices_.size() % 3 != 0) throw Error("{} indices make no whole triangles", indices_.size());
        // The file's fronts go counter-clockwise.
        for (size_t i = 0; i < indices_.size(); i += 3) std::swap(indices_[i + 1], indices_[i + 2]);
    }

    void ReadNormals() {
        const auto normals = Attribute<Vec3>("NORMAL");
        for (size_t i = 0; i < normals.size(); ++i) vertices_[i].normal = GltfModel::ToOurAxes(normals[i]);
    }

    // Each triangle adds its unit normal to its three corners, so shared corners come out smooth
    // and a triangle's area does not matter. Positions are mirrored and corners swapped by now,
    // and the two cancel out: the file's (0,0,0), (1,0,0), (0,1,0) is held as (0,0,0), (0,1,0),
    // (-1,0,0) and still gives (0,0,1).
    void DeriveNormals() {
        std::vector sums(vertices_.size(), Vec3(0));
        for (size_t i = 0; i < indices_.size(); i += 3) {
            const auto corner = [&](size_t which) { return vertices_[indices_[i + which]].position; };
            const Vec3 normal = glm::normalize(glm::cross(corner(1) - corner(0), corner(2) - corner(0)));
            // A triangle without area has a zero cross product, which normalises to NaN. Added to
            // the sums, it would spoil the normals of the neighbours that share its corners.
            if (glm::any(glm::isnan(normal))) continue;
            for (size_t which = 0; which < 3; ++which) sums[indices_[i + which]] += normal;
        }
        for (size_t i = 0; i < sums.size(); ++i) vertices_[i].normal = Normalized(sums[i]);
    }

    void ReadUvs() {
        const auto uvs = Attribute<Vec2>("TEXCOORD_0");
        // The file measures v from the picture's top edge, so 0.25 becomes 0.75.
        for (size_t i = 0; i < uvs.size(); ++i) vertices_[i].uv = {uvs[i].x, 1 - uvs[i].y};
    }

    void ReadColors() {
        std::vector<Vec4> colors;
        // Colours have three or four numbers. Whatever is not a Vec4 is read as a Vec3, and
        // ReadNumbers refuses it if its width is not three.
        if (At(model_.Document().accessors, primitive_.attributes.at("COLOR_0")).type == TINYGLTF_TYPE_VEC4) {
            colors = Attribute<Vec4>("COLOR_0");
        } else {
            for (const Vec3& color : Attribute<Vec3>("COLOR_0")) colors.emplace_back(color, 1);
        }
        for (size_t i = 0; i < colors.size(); ++i) vertices_[i].color = FromLinear(colors[i]);
    }

    const GltfModel& model_;
    const tinygltf::Primitive& primitive_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
};

// The result has one matrix for each joint, in the order of the skin's joints. A skin without
// matrices gets identities; surplus matrices are dropped, while too few are an error.
std::vector<Mat4> BindPoses(const GltfModel& model, const tinygltf::Skin& skin) {
    if (skin.inverseBindMatrices < 0) return std::vector(skin.joints.size(), Mat4(1));
    auto poses = model.Read<Mat4>(skin.inverseBindMatrices);
    if (poses.size() < skin.joints.size()) throw Error("some joints have no bind matrix");
    poses.resize(skin.joints.size());
    for (Mat4& pose : poses) pose = GltfModel::ToOurMatrix(pose);
    return poses;
}

}  // namespace

// The curve applies to red, green and blue alone, and alpha passes through: a linear 0.5 becomes
// about 0.735.
Color FromLinear(Vec4 color) {
    return Color::FromVec4(glm::convertLinearToSRGB(color));
}

// Parts follow the order of the primitives, the same order in which GltfMaterials::OfMesh lists
// the materials.
Geometry ReadGeometry(const GltfModel& model, int mesh, int skin) {
    Geometry geometry;
    for (const auto& primitive : At(model.Document().meshes, mesh).primitives) {
        const PrimitiveReader reader(model, primitive);
        reader.AppendTo(geometry);
        if (skin >= 0) reader.AppendSkinTo(geometry);
    }
    if (skin >= 0) geometry.bindPoses = BindPoses(model, At(model.Document().skins, skin));
    return geometry;
}

std::shared_ptr<Mesh> LoadModelMesh(Archive& archive, const std::string& entry) {
    // "hall.glb#door" splits into the file "hall.glb" and the mesh "door". Without a mark, substr
    // takes the whole entry.
    const size_t mark = entry.find('#');
    const auto model = archive.Load<GltfModel>(entry.substr(0, mark));
    const auto& meshes = model->Document().meshes;
    // In a model without meshes begin() equals end(), so the one check below covers both cases. Of
    // several meshes with the same name, the first is taken.
    const auto found = mark == std::string::npos
                           ? meshes.begin()
                           : std::ranges::find(meshes, entry.substr(mark + 1), &tinygltf::Mesh::name);
    try {
        if (found == meshes.end()) throw Error("there is no such mesh");
        return std::make_shared<Mesh>(ReadGeometry(*model, static_cast<int>(found - meshes.begin()), /*skin=*/-1));
    } catch (const Error& error) {
        throw Error("{}: {}", archive.Place(entry), error.what());
    }
}

void CheckModelMeshes(Archive& archive, const std::string& entry) {
    const auto model = archive.Load<GltfModel>(entry);
    const auto& document = model->Document();
    // A set, so that a mesh which many nodes draw with the same skin is built once. Nodes without
    // a skin fall together with the rigid pairs added first.
    std::set<std::pair<int, int>> drawn;
    for (int mesh = 0; std::cmp_less(mesh, document.meshes.size()); ++mesh) drawn.emplace(mesh, /*skin=*/-1);
    for (const auto& node : document.nodes) {
        if (node.mesh >= 0) drawn.emplace(node.mesh, node.skin);
    }
    try {
        // The meshes are thrown away at once; they are built for the errors that this may raise.
        for (const auto& [mesh, skin] : drawn) Mesh().Set(ReadGeometry(*model, mesh, skin));
    } catch (const Error& error) {
        throw Error("{}: {}", archive.Place(entry), error.what());
    }
}

}  // namespace lantern
