#pragma once

// Templates name their atlases, pictures and texts instead of holding them. These bind them in a copy, inactive
// objects included. An object that is destroyed during a load is skipped.

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/scene/scene_object.h"

namespace lantern {

class SpriteWidget;

using BoundCallback = std::function<void(Ref<SceneObject> go)>;

using AtlasNames = std::set<std::string>;

/// Gives each sprite the atlas and sprite that it names. It counts one use of each atlas that is not in `counted` yet.
Task BindSprites(Ref<SceneObject> go, std::shared_ptr<AtlasNames> counted = std::make_shared<AtlasNames>());
/// Gives each label named "fontlab_<id>" that interface text.
void CheckLabel(SceneObject& obj);
/// Sprites, changeable textures and labels; then the callback.
Task LoadGUIPrefabAssets(Ref<SceneObject> go, BoundCallback callBack = {});

/// Starts `LoadGUIPrefabAssets` on the main behaviour.
void InitGUIPrefab(Ref<SceneObject> go, BoundCallback callback = {});
/// The same for the sprites alone.
void InitNormalPrefab(Ref<SceneObject> go, BoundCallback callback = {});

/// For an object that loads its own background: counts one use of the atlas, which is never released.
Task LoadSprite(Ref<SpriteWidget> sprite, std::string atlasName, std::string spriteName);

}  // namespace lantern
