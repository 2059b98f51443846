#pragma once

// Copies of templates for scripts. What has to load goes on in a task of the main behaviour.

#include <functional>
#include <string>

#include "base/list.h"
#include "ui/template_binding.h"

namespace lantern::CommonFunManager {

/// An active copy at the origin of `parent`. The callback gets it when its sprites, textures and labels are bound.
Ref<SceneObject> CreatePrefab(SceneObject& model, Ref<SceneObject> parent, BoundCallback callback);
/// The same for its sprites alone.
Ref<SceneObject> InitNormalPrefabHaveParent(SceneObject& model, Ref<SceneObject> parent, BoundCallback callback);

using NumberedCallback = std::function<void(int number, Ref<SceneObject> copy)>;
/// One copy for each name. In turn, each has its sprites bound, goes to the windows' layer and is handed to the
/// callback with its number, from 1.
List<Ref<SceneObject>> CreatePrefabEx(SceneObject& model, const List<std::string>& name, NumberedCallback callback);

/// Loads a window template into the cache, unless it is there.
void LoadGuidPre(const std::string& preName);
/// Loads the window template of an escort and shows it under `obj`, playing `aniname` slowly.
void Yabiao(SceneObject& obj, const std::string& name, const std::string& aniname);
/// Makes a new instance of the object's script, if it has one.
void CheckLuaPlus(SceneObject& obj);

}  // namespace lantern::CommonFunManager
