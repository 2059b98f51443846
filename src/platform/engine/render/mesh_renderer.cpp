/*
 * Turns rigid and skinned meshes into draw items, which `SubmitParts` then splits by material. For
 * skinned ones `BoneMatrices` gives a world matrix for each bind pose; drawing passes these on,
 * while `BakePose` blends them here and writes the posed vertices to another mesh.
 */
#include "platform/engine/render/mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene/register_component.h"

namespace lantern {
namespace {

// A weighted mean of four matrices. Weights of 0.75 and 0.25 on bones that shift by 4 and 8 give a
// shift of 5.
Mat4 Blended(const std::vector<Mat4>& bones, const BoneWeights& skin) {
    Mat4 sum{0};
    for (int slot = 0; slot < 4; ++slot) sum += bones[skin.bones[slot]] * skin.weights[slot];
    return sum;
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);
REGISTER_COMPONENT(SkinnedMeshRenderer);

void MeshRenderer::Submit(const Camera&, std::vector<DrawItem>& items) {
    SubmitParts({.mesh = mesh, .localToWorld = Object().LocalToWorld()}, items);
}

void SkinnedMeshRenderer::Submit(const Camera&, std::vector<DrawItem>& items) {
    SubmitParts({.mesh = mesh, .localToWorld = Object().LocalToWorld(), .bones = BoneMatrices()}, items);
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    if (!mesh || mesh->Data().skin.empty()) return {};
    const auto& bindPoses = mesh->Data().bindPoses;
    // Starting from the object's pose covers null bones as well as a bone list shorter than the
    // bind poses.
    std::vector<Mat4> matrices(bindPoses.size(), Object().LocalToWorld());
    for (size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
        if (bones[i]) matrices[i] = bones[i]->LocalToWorld() * bindPoses[i];
    }
    return matrices;
}

void SkinnedMeshRenderer::BakePose(Mesh& baked) const {
    const Geometry& source = Required(mesh, "the mesh to bake").Data();
    const std::vector<Mat4> matrices = BoneMatrices();
    // Undoes position and rotation but not scale, so the object's scale ends up in the baked
    // vertices.
    const Mat4 fromWorld = glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
    Geometry posed{.vertices = source.vertices, .indices = source.indices, .parts = source.parts};
    for (size_t i = 0; i < posed.vertices.size(); ++i) {
        const Mat4 pose = fromWorld * (matrices.empty() ? Object().LocalToWorld() : Blended(matrices, source.skin[i]));
        Vertex& vertex = posed.vertices[i];
        vertex.position = pose * Vec4(vertex.position, 1);
        // With a w of 0 the translation leaves the normal alone.
        vertex.normal = Normalized(pose * Vec4(vertex.normal, 0));
    }
    baked.Set(std::move(posed));
}

}  // namespace lantern
