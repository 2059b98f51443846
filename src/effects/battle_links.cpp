/*
 * Looks both roots up in the fight renderer at every call, so nothing is cached.
 */
#include "effects/battle_links.h"

#include "battle/view/fight_renderer.h"

namespace lantern {

Ref<SceneObject> BattleCameraRoot() {
    return FightRenderer::Instance().rig.MainCameraRoot;
}

Ref<SceneObject> BattleEffectRoot() {
    return FightRenderer::Instance().roots.EffectManager;
}

}  // namespace lantern
