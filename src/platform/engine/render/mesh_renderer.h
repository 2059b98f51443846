#pragma once

#include "platform/engine/render/renderer.h"

namespace lantern {

/// Draws a rigid mesh at its object's pose.
struct MeshRenderer : Renderer {
    std::shared_ptr<Mesh> mesh;

    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;
};
BOOST_DESCRIBE_STRUCT(MeshRenderer, (Renderer), (mesh))

/// Draws a mesh that follows its bones; its own object's pose plays no part. Without bones the mesh is rigid.
struct SkinnedMeshRenderer : Renderer {
    std::shared_ptr<Mesh> mesh;
    /// One for each bind pose of the mesh. The vertices of a missing bone stay with the renderer's object.
    std::vector<Ref<SceneObject>> bones;

    void Submit(const Camera& camera, std::vector<DrawItem>& items) override;
    /// Sets `baked` to the present pose. An unscaled object with this one's position and rotation shows it in place.
    void BakePose(Mesh& baked) const;

private:
    std::vector<Mat4> BoneMatrices() const;
};
BOOST_DESCRIBE_STRUCT(SkinnedMeshRenderer, (Renderer), (mesh, bones))

}  // namespace lantern
