/*
 * Publishes `FightInfo` to Lua as a class that scripts can construct, read and control: turn and
 * round limits, team counts, pause, auto and exit state, and the gold skill and fumo displays.
 * Apart from `GetAtkFormation`, the methods are the C++ members themselves, so a script's call
 * acts directly on the object it holds.
 */
#include "battle/setup/fight_info.h"

#include "battle/record.h"
#include "platform/lua/binding.h"
#include "ui/gui_window.h"

namespace lantern {

SCRIPT_BINDINGS(FightInfo) {
    // `MineTeamCount` and `EnemyTeamCount` are cased differently from their C++ members, and
    // `GetTrunMax` keeps its spelling. Scripts use the quoted names, so they have to stay as they
    // are. `GetAtkFormation` gives a converted table, not the C++ container.
    lua::Class<FightInfo>(state, "FightInfo")
        .New<>()
        .Field("fightWindow", &FightInfo::fightWindow)
        .Field("MineTeamCount", &FightInfo::mineteamCount)
        .Field("EnemyTeamCount", &FightInfo::enemyteamCount)
        .Method("SetTurnMax", &FightInfo::SetTurnMax)
        .Method("GetTrunMax", &FightInfo::GetTrunMax)
        .Method("SetMineAndEnemyCount", &FightInfo::SetMineAndEnemyCount)
        .Method("GetRoundMax", &FightInfo::GetRoundMax)
        .Method("GetAtkFormation", [](const FightInfo& info) { return lua::ToTable(info.GetAtkFormation()); })
        .Method("AddUseFormation", &FightInfo::AddUseFormation)
        .Method("SetAutoState", &FightInfo::SetAutoState)
        .Method("SetGamePause", &FightInfo::SetGamePause)
        .Method("JumpFight", &FightInfo::JumpFight)
        .Method("SetExitFight", &FightInfo::SetExitFight)
        .Method("ShowFaZhenSkill", &FightInfo::ShowFaZhenSkill)
        .Method("UpdateGoldSkillInfo", &FightInfo::UpdateGoldSkillInfo)
        .Method("UpdateAllGoldSkillInfoSubTime", &FightInfo::UpdateAllGoldSkillInfoSubTime)
        .Method("ResetGoldSkillInfo", &FightInfo::ResetGoldSkillInfo)
        .Method("SetTeamRange", &FightInfo::SetTeamRange)
        .Method("SetRoundNum", &FightInfo::SetRoundNum)
        .Method("SetTurnNum", &FightInfo::SetTurnNum)
        .Method("ShowTurnNum", &FightInfo::ShowTurnNum)
        .Method("InitFumoTeamInfo", &FightInfo::InitFumoTeamInfo)
        .Method("ShowFumoTeamInfo", &FightInfo::ShowFumoTeamInfo);
}

}  // namespace lantern
