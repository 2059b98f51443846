#pragma once

#include <cstdint>
#include <memory>

#include "base/describe.h"
#include "base/list.h"
#include "battle/fight_type.h"

namespace lantern {

class GUIWindow;
struct RecordAttack;

/// The facts of the current battle that its window and the end-fight request need, and the one bridge between the
/// battle and the script of that window, "FightUI".
struct FightInfo {
    int fightTypeIndex = 0;
    FightType fightTypeEnum = FightType::NONE;
    bool isWin = true;
    int winState = 1;
    int turnCount = 0;        ///< the round at the last end check
    int failCount = 0;        ///< the player's dead roles at the last end check
    int curFightTurnMax = 1;  ///< the number of waves
    int mineteamCount = 0;    ///< the teams still to fight
    int enemyteamCount = 0;
    /// Set by the battle states once the window has opened.
    std::shared_ptr<GUIWindow> fightWindow;

    void SetTurnMax(int value) { curFightTurnMax = value; }
    int GetTrunMax(int /*ignored*/) const { return curFightTurnMax; }
    void SetMineAndEnemyCount(int mine, int enemy);
    /// The round limit that the player is shown. It makes a `fightTypeIndex` that is not set 1.
    int GetRoundMax();

    // What the window asks of the battle

    /// The own team skills of the wave on show.
    List<int> GetAtkFormation() const;
    /// The player has tapped a team skill.
    void AddUseFormation(int skillId);
    /// Whether the own team skills are cast unasked; never so in the change-game mode.
    void SetAutoState(bool state);
    void SetExitFight();
    void SetGamePause(bool state);
    /// Skips the rest of a replay; nothing in a simulated battle.
    void JumpFight();

    // What the battle tells the window. Each calls the script function of its name, if the window is open.

    void ShowFaZhenSkill();
    /// Passes on a cooldown entry if it is about the own formation role.
    void UpdateGoldSkillInfo(const std::shared_ptr<RecordAttack>& entry);
    /// Lowers the cooldown of every team skill.
    void UpdateAllGoldSkillInfoSubTime(int rounds);
    /// Also shows the opening energy.
    void ResetGoldSkillInfo();
    /// Shows the team's energy.
    void SetTeamRange(int64_t value);
    void SetRoundNum(int64_t value);
    void SetTurnNum(int value);
    void ShowTurnNum();
    void InitFumoTeamInfo();
    void ShowFumoTeamInfo();
};
BOOST_DESCRIBE_STRUCT(FightInfo, (),
                      (fightTypeIndex, fightTypeEnum, isWin, winState, turnCount, failCount, curFightTurnMax,
                       mineteamCount, enemyteamCount))

}  // namespace lantern
