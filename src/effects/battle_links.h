#pragma once

// All that effects take from the battle presentation.

#include "base/ref.h"

namespace lantern {

class SceneObject;

/// The root of the battle's camera rig. There is none outside a battle, nor once a replay has been skipped.
Ref<SceneObject> BattleCameraRoot();

}  // namespace lantern
