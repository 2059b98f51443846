/*
 * Decides in layers where a fight is shown. The settings give a stage for the fight type, the row
 * of a dungeon may replace its map and scene, and the alternate presentation may replace the map
 * once more. The later layer wins, so their order matters.
 */
#include "core/fight_stage.h"

#include "battle/view/fight_renderer.h"
#include "config/rows/dungeon.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "platform/engine/scene/random.h"

namespace lantern {
namespace {

constexpr const char* changeGameMap = "map_030";

FightStage ListedStage(FightType type) {
    const GameSettings& settings = GameManager::Instance();
    const auto& stages = settings.fightStages;
    if (settings.IsTestScene() && settings.randomMap && !stages.empty()) return stages[Random::Int(0, stages.Count())];
    // The entry for `NONE` serves types without their own. If that is missing too, the defaults of
    // `FightStage` apply.
    for (const FightType wanted : {type, FightType::NONE}) {
        if (const auto found = std::ranges::find(stages, wanted, &FightStage::type); found != stages.end())
            return *found;
    }
    return {};
}

template <class Dungeon>
void TakePlace(FightStage& stage, const std::shared_ptr<const Dungeon>& dungeon) {
    // A row without a map name changes nothing, so its scene name is ignored as well.
    if (!dungeon || dungeon->mapName.empty()) return;
    stage.mapName = dungeon->mapName;
    stage.sceneName = dungeon->sceneName;
}

}  // namespace

FightStage StageOf(FightType type) {
    using enum FightType;
    FightStage stage = ListedStage(type);
    // In the test scene the listed stage is final, and the session is not consulted.
    if (GameManager::Instance().IsTestScene()) return stage;
    if (type == NORMAL) TakePlace(stage, ConfigDungeon::Find(Session()->CurrentFightDungeonID));
    if (type == ELITEDUNGEON) TakePlace(stage, ConfigEliteDungeon::Find(Session()->CurrentFightEliteDungeonID));
    if (type == CREATEPLAYER) TakePlace(stage, ConfigDungeon::Find(OpeningDungeon()));
    // Replaces the map only; the scene name and the result window stay as chosen above.
    if (IsChangeGame() && (type == NORMAL || type == ELITEDUNGEON || type == PVP)) stage.mapName = changeGameMap;
    return stage;
}

}  // namespace lantern
