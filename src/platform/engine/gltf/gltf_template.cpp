/*
 * Builds a template from a model, with a scene object for each node, posed and parented as in the
 * file. LoadModelTemplate runs a TreeBuilder, which makes all the objects in a first pass and adds
 * renderers in a second, and then calls AddModelPlayer on the finished tree. The passes are linked
 * by objects_, which is indexed like the document's nodes. Nodes that draw the same mesh with the
 * same skin share one Mesh.
 */
#include "platform/engine/gltf/gltf_template.h"

#include <tiny_gltf.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/checked.h"
#include "platform/engine/archive/archive.h"
#include "platform/engine/archive/template.h"
#include "platform/engine/gltf/gltf_clips.h"
#include "platform/engine/gltf/gltf_geometry.h"
#include "platform/engine/gltf/gltf_materials.h"
#include "platform/engine/render/mesh_renderer.h"

namespace lantern {
namespace {

Vec3 ToVec3(const std::vector<double>& numbers) {
    return {At(numbers, 0), At(numbers, 1), At(numbers, 2)};
}

void SetPoseFromMatrix(SceneObject& object, const std::vector<double>& numbers) {
    // Only 16 numbers will do, since make_mat4 reads that many from the bare pointer.
    if (numbers.size() * sizeof(float) != sizeof(Mat4)) throw Error("a node's matrix has {} numbers", numbers.size());
    const Mat4 matrix = GltfModel::ToOurMatrix(glm::make_mat4(numbers.data()));
    // A rotation cannot mirror, so a negative determinant goes into the sign of the x scale. The
    // columns (-2,0,0), (0,3,0), (0,0,1) have the determinant -6 and give the scale (-2, 3, 1).
    const float mirror = glm::determinant(matrix) < 0 ? -1 : 1;
    object.SetLocalPosition(matrix[3]);
    object.SetLocalRotation(LookRotation(glm::normalize(Vec3(matrix[2])), glm::normalize(Vec3(matrix[1]))));
    object.SetLocalScale({glm::length(matrix[0]) * mirror, glm::length(matrix[1]), glm::length(matrix[2])});
}

void SetPose(SceneObject& object, const tinygltf::Node& node) {
    // A matrix replaces the three separate values. Without one, a value that the node leaves out
    // keeps the new object's default.
    if (!node.matrix.empty()) return SetPoseFromMatrix(object, node.matrix);
    if (!node.translation.empty()) object.SetLocalPosition(GltfModel::ToOurAxes(ToVec3(node.translation)));
    // Lengths along the axes do not change when x is mirrored, so the scale is taken over as it
    // stands.
    if (!node.scale.empty()) object.SetLocalScale(ToVec3(node.scale));
    if (!node.rotation.empty()) {
        object.SetLocalRotation(GltfModel::ToOurRotation(Vec4(ToVec3(node.rotation), At(node.rotation, 3))));
    }
}

class TreeBuilder {
public:
    explicit TreeBuilder(const GltfModel& model) : model_(model), objects_(model.Nodes().size()), materials_(model) {}

    void Build(SceneObject& root) {
        const auto count = static_cast<int>(objects_.size());
        // Starts from the top nodes, and AddObject goes down to the rest. GltfModel has made sure
        // that nodes have one parent at most and no loops, so each gets exactly one object before
        // the second pass uses it.
        for (int node = 0; node < count; ++node) {
            if (model_.Nodes()[node].parent < 0) AddObject(node, root);
        }
        // Renderers come last, since their bones may be anywhere in the tree.
        for (int node = 0; node < count; ++node) AddRenderer(model_.Document().nodes[node], *objects_[node]);
    }

private:
    void AddObject(int node, SceneObject& parent) {
        // Uses the name from Nodes(), not the document's, so that objects match the paths from
        // PathOf.
        const auto object = objects_[node] = SceneObject::Create(model_.Nodes()[node].name, parent);
        SetPose(*object, model_.Document().nodes[node]);
        for (const int child : model_.Document().nodes[node].children) AddObject(child, *object);
    }

    void AddRenderer(const tinygltf::Node& node, SceneObject& object) {
        if (node.mesh < 0) return;
        // The skin is part of the key because it changes the geometry, which then carries bone
        // weights and bind poses.
        auto& mesh = meshes_[{node.mesh, node.skin}];
        if (!mesh) mesh = std::make_shared<Mesh>(ReadGeometry(model_, node.mesh, node.skin));
        if (node.skin < 0) {
            object.Add<MeshRenderer>()->mesh = mesh;
        } else {
            const auto renderer = object.Add<SkinnedMeshRenderer>();
            renderer->mesh = mesh;
            // Bones keep the order of the skin's joints, since the vertices' bone numbers and the
            // bind poses count in that order.
            for (const int joint : At(model_.Document().skins, node.skin).joints) {
                renderer->bones.push_back(At(objects_, joint));
            }
        }
        // Asks for the base type, so it serves whichever renderer was just added.
        object.Require<Renderer>()->SetSharedMaterials(materials_.OfMesh(node.mesh));
    }

    const GltfModel& model_;
    std::vector<Ref<SceneObject>> objects_;
    GltfMaterials materials_;
    /// By mesh and skin.
    std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes_;
};

}  // namespace

std::shared_ptr<Template> LoadModelTemplate(Archive& archive, const std::string& entry) {
    const auto model = archive.Load<GltfModel>(entry);
    // "models/hall.glb" gives a root named "hall".
    auto result = std::make_shared<Template>(std::filesystem::path(entry).stem().string());
    try {
        TreeBuilder(*model).Build(*result->Root());
        AddModelPlayer(*model, *result->Root());
    } catch (const Error& error) {
        throw Error("{}: {}", archive.Place(entry), error.what());
    }
    return result;
}

}  // namespace lantern
