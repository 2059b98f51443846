#include "effects/battle_links.h"

namespace lantern {

Ref<SceneObject> BattleCameraRoot() {
    // TODO(battle view): FightRenderer.Instance.MainCameraRoot
    return {};
}

}  // namespace lantern
