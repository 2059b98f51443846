#pragma once

// How layouts name objects: by their path below the form, with "/" for the form itself.

#include <string>
#include <string_view>

#include "platform/engine/scene/scene_object.h"

namespace lantern::GameUtils {

/// An object outside `root` gives its path from the top of the scene.
std::string GetRelativeHierarchy(const SceneObject& root, const SceneObject& child);
/// False when there is no such object.
Ref<SceneObject> FindGameObject(SceneObject& root, std::string_view path);

}  // namespace lantern::GameUtils
