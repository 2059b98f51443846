#pragma once

#include <memory>
#include <string>

namespace lantern {

class AnimationClip;
class Archive;
class GltfModel;
class SceneObject;

/// Gives the root of a model's template a player with the model's animations, if it has any. The first is the default.
void AddModelPlayer(const GltfModel& model, SceneObject& root);

/// "model.glb#name", or "model.glb" for its first animation.
std::shared_ptr<AnimationClip> LoadModelClip(Archive& archive, const std::string& entry);

}  // namespace lantern
