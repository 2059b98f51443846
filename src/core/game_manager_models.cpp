// Which template shows a hero, a monster or a pet.

#include "assets/prefabs_factory.h"
#include "config/rows/display.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "core/game_manager.h"
#include "core/global.h"

namespace lantern {

// An unknown resource falls back to that of the default hero, so `defaultHeroID` must have a row
// in the hero table and its resource one in the resource table.
std::string GameManager::ModelName(int resourceID) const {
    const auto resource = ConfigRoleResourceTable::Find(resourceID);
    return (resource ? resource : ConfigRoleResourceTable::Get(ConfigHero::Get(defaultHeroID)->resourceID))
        ->resourceName;
}

Ref<SceneObject> GameManager::GetModelResource(int resourceID) const {
    return PrefabsFactory::Instance().GetRolePrefab(ModelName(resourceID));
}

// There are two fallbacks in a row: an unknown hero becomes the default hero here, and a hero
// whose resource is unknown gets the default hero's in `ModelName`.
Ref<SceneObject> GameManager::GetModelPrefab(int roleID) const {
    const auto hero = ConfigHero::Find(roleID);
    return GetModelResource((hero ? hero : ConfigHero::Get(defaultHeroID))->resourceID);
}

// An unknown monster is shown as the default hero.
Ref<SceneObject> GameManager::GetMonsterPrefab(int monsterID) const {
    const auto monster = ConfigMonster::Find(monsterID);
    return monster ? GetModelResource(monster->resourceID) : GetModelPrefab(defaultHeroID);
}

Ref<SceneObject> GameManager::GetPetModelResource(int resourceID) const {
    Global::DebugLogError("测试专用先写死的模型名字");
    // Pets don't share the fallback of `ModelName`: without a row the fixed name is used, and it
    // is looked up among the pet templates.
    const auto resource = ConfigRoleResourceTable::Find(resourceID);
    return PrefabsFactory::Instance().GetPetPrefab(resource ? resource->resourceName : "player_F");
}

}  // namespace lantern
