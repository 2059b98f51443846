#pragma once

#include <string>

#include "base/describe.h"
#include "battle/fight_type.h"

namespace lantern {

/// Where a kind of fight is shown, unless its dungeon says so, and where its replay ends.
struct FightStage {
    FightType type = FightType::NONE;
    std::string mapName = "map_arena";
    std::string sceneName = "scene_arena";
    /// The function of this window's script gets the fight type.
    std::string resultWindow = "FightResultUI_pvp";
    std::string resultFunction = "ShowResult";
};
BOOST_DESCRIBE_STRUCT(FightStage, (), (type, mapName, sceneName, resultWindow, resultFunction))

/// From the setting `fightStages` and, for a dungeon, from its row.
FightStage StageOf(FightType type);

}  // namespace lantern
