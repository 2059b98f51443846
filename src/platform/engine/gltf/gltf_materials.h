#pragma once

#include <map>

#include "platform/engine/gltf/gltf_model.h"
#include "platform/engine/render/renderer.h"

namespace lantern {

/// Makes each material and texture of one model once.
class GltfMaterials {
public:
    explicit GltfMaterials(const GltfModel& model) : model_(model) {}

    /// One for each primitive.
    Materials OfMesh(int mesh);

private:
    std::shared_ptr<Material> MakeMaterial(int index);
    std::shared_ptr<Texture> TextureAt(int index);

    const GltfModel& model_;
    std::map<int, std::shared_ptr<Material>> materials_;
    std::map<int, std::shared_ptr<Texture>> textures_;
};

}  // namespace lantern
