/*
 * Builds the figures that the feature scenes show: a hero's number gives a template name, and the
 * template, which must be loaded by then, gives a layered, animated copy. Lighting is a separate
 * step that the caller adds if it wants it.
 */
#include "features/scenes/figures.h"

#include "city/models.h"
#include "config/rows/hero.h"
#include "features/common/objects.h"
#include "features/common/presentation.h"
#include "platform/engine/animation/animation_player.h"

namespace lantern {

std::string HeroModelOr(int heroID, const std::string& fallback) {
    const auto hero = ConfigHero::Find(heroID);
    return hero ? ModelNameOr(hero->resourceID, fallback) : fallback;
}

Ref<SceneObject> IdleFigure(const std::string& modelName, SceneObject& parent, Layer layer,
                            const std::string& idleClip) {
    const auto figure = StandUnder(PrefabsFactory::Instance().GetRolePrefab(modelName), parent);
    CommonFunManager::ChangeLayerIncludeChildren(figure, LayerIndex(layer));
    // A template without a player still gives a figure, which then stands unanimated.
    if (const auto player = figure->Get<AnimationPlayer>()) {
        player->MultiplyAllSpeeds(Presentation::Instance().AnimSpeed);
        player->Play(idleClip);
    }
    return figure;
}

void LightFigure(SceneObject& figure) {
    SetToonLight(figure, Presentation::Instance().ShowRoleLightPos[static_cast<int>(ShowRoleLightEnum::Fight)]);
}

}  // namespace lantern
