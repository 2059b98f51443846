#pragma once

#include "platform/engine/scene/scene_object.h"

namespace lantern {

/// The parents of all that a battle puts into the scene.
struct SceneRoots {
    Ref<SceneObject> RoleManager;
    Ref<SceneObject> EffectManager;
    Ref<SceneObject> HpBarManager;
    Ref<SceneObject> FontManager;
    /// The own team's rows.
    Ref<SceneObject> myTeamFrontRoot;
    Ref<SceneObject> myTeamBackRoot;
    /// Carries the own team and the camera on an elevator or through an entrance clip.
    Ref<SceneObject> RoleManagerMoveRoot;

    void Create();
    void Destroy();
};

}  // namespace lantern
