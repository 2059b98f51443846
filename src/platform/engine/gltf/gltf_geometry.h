#pragma once

#include "platform/engine/gltf/gltf_model.h"
#include "platform/engine/render/mesh.h"

namespace lantern {

/// A mesh of the model in our axes, with a part for each primitive. `skin` is -1 for a rigid one.
Geometry ReadGeometry(const GltfModel& model, int mesh, int skin);

/// The model's colours are linear; we draw in the values that a picture file holds.
Color FromLinear(Vec4 color);

/// "model.glb#name", or "model.glb" for its first mesh.
std::shared_ptr<Mesh> LoadModelMesh(Archive& archive, const std::string& entry);

/// Makes each mesh of a model as "model.glb#name" names it, and as each node of its template draws it, with the
/// node's skin. Throws, naming the entry, what making one of them would throw when the model is used.
void CheckModelMeshes(Archive& archive, const std::string& entry);

}  // namespace lantern
