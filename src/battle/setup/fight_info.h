#pragma once

#include "battle/fight_type.h"
#include "model/record.h"

namespace lantern {

/// The facts of the current battle that its window and the end-fight request need.
struct FightInfo {
    int fightTypeIndex = 0;
    FightType fightTypeEnum = FightType::NONE;
    bool isWin = true;
    int winState = 1;
    int turnCount = 0;        ///< the round at the last end check
    int failCount = 0;        ///< the player's dead roles at the last end check
    int curFightTurnMax = 1;  ///< the number of waves
    int MineTeamCount = 0;
    int EnemyTeamCount = 0;  ///< the teams still to fight
    // TODO(battle window): FightInfo.fightWindow, and the operations between the battle and that window
};
BOOST_DESCRIBE_STRUCT(FightInfo, (),
                      (fightTypeIndex, fightTypeEnum, isWin, winState, turnCount, failCount, curFightTurnMax,
                       MineTeamCount, EnemyTeamCount))

}  // namespace lantern
