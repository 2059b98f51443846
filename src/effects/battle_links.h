#pragma once

// What effects take from the battle presentation, without knowing it.

#include "base/ref.h"

namespace lantern {

class SceneObject;

/// The root of the battle's camera rig. There is none outside a battle, nor once a replay has been skipped.
Ref<SceneObject> BattleCameraRoot();
/// The parent of the battle's effects, which lives as long.
Ref<SceneObject> BattleEffectRoot();

}  // namespace lantern
