/*
 * Passes calls both ways between a battle and the script of its window. Requests from the window
 * go to the fight manager or, for pausing and skipping, to the renderer. News for the window goes
 * through one helper that calls a script function by name and answers false when no loaded window
 * is there, so each caller decides whether that is worth an error. Leaving the fight also sends
 * the exit requests, moves on by fight type and closes the fight's windows.
 */
#include "battle/setup/fight_info.h"

#include "base/log.h"
#include "battle/constants.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/fight_renderer.h"
#include "config/rows/global.h"
#include "config/rows/play.h"
#include "core/change_game.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "net/send/message_send.h"
#include "ui/gui_window.h"
#include "ui/script/lua_plus_behaviour.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

/// Answers whether there is a window to call.
template <class... Args>
bool CallScript(const WindowPtr& window, const std::string& function, const Args&... args) {
    // A missing or unloaded window is an expected case: the call is dropped, and the caller learns
    // of it from the answer.
    if (!window || window->IsUnloaded()) return false;
    window->GetLua()->GetFunction(function).Call(args...);
    return true;
}

void ReportNoWindow(std::string_view function, bool wanted) {
    if (wanted) LogError("战斗ui未加载！{}", function);
}

// FAIRYLAND and DART open a window directly, while the other types go through the change step, to
// HOME unless they have a target of their own. NONE logs an error and leads nowhere, yet the
// caller still closes the fight's windows afterwards.
void ReturnFrom(FightType type) {
    GameManager& manager = GameManager::Instance();
    switch (type) {
        case FightType::NONE: return LogError("战斗类型数据错误！");
        case FightType::FAIRYLAND: return Open("FairylandUI_HomeUI");
        case FightType::DART: return Open("DartUI");
        case FightType::ARMYGROUPTOWER: return manager.SwitchThroughChange(SpecialUIs::ARMYGROUPTOWER);
        case FightType::PENGLAI: return manager.SwitchThroughChange(SpecialUIs::PENGLAI);
        default: return manager.SwitchThroughChange(GameStatus::HOME);
    }
}

}  // namespace

void FightInfo::SetMineAndEnemyCount(int mine, int enemy) {
    mineteamCount = mine;
    enemyteamCount = enemy;
}

int FightInfo::GetRoundMax() {
    constexpr int shownInOpeningBattle = 10;
    if (fightTypeIndex <= 0) fightTypeIndex = static_cast<int>(FightType::NORMAL);
    // The opening battle does not read the table: the player is shown 10 rounds, although a
    // simulated one is set up with a limit of 20.
    if (FightType{fightTypeIndex} == FightType::CREATEPLAYER) return shownInOpeningBattle;
    return ConfigPlay::Get(fightTypeIndex)->maxBout;
}

List<int> FightInfo::GetAtkFormation() const {
    return Required(FightManager::Instance().CurrentWave(), "the wave").atkFormation;
}

void FightInfo::AddUseFormation(int skillId) {
    // The script hears of the tap only if the battle accepts it, so a refused skill is not shown
    // as used.
    if (FightManager::Instance().AddUseFormation(skillId)) CallScript(fightWindow, "UseSkill", skillId);
}

void FightInfo::SetAutoState(bool state) {
    FightManager::Instance().Attackers().autoUseSkill = state && !IsChangeGame();
}

void FightInfo::SetGamePause(bool state) {
    FightRenderer::Instance().SetFightStatePause(state);
}

void FightInfo::JumpFight() {
    FightRenderer::Instance().JumpFight();
}

void FightInfo::SetExitFight() {
    FightRenderer::Instance().SetFightStateEnd();
    // Both requests go out on each exit, whatever type is being fought.
    for (const FightType type : {FightType::NORMAL, FightType::ELITEDUNGEON}) {
        MessageSend::Instance().SendPBExitFightRequest(static_cast<int>(type));
    }
    ReturnFrom(Session()->CurrentFightTypeEnum);
    Close("FightUI");
    Close("FightDragCameraUI");
}

void FightInfo::ShowFaZhenSkill() {
    if (!CallScript(fightWindow, "ShowFaZhenSkill")) ReportNoWindow("ShowFaZhenSkill", true);
}

void FightInfo::UpdateGoldSkillInfo(const std::shared_ptr<RecordAttack>& entry) {
    // Entries about other positions, such as the enemy's formation role, stop here, so only the
    // own team's cooldowns reach the script.
    if (Required(entry, "the entry").position != FightRenderer::Instance().actors.myTeamFazhenSkillPosition) return;
    if (!CallScript(fightWindow, "UpdateGoldSkillInfo", entry))
        ReportNoWindow("UpdateGoldSkillInfo", GameManager::Instance().ShowErrorData);
}

void FightInfo::UpdateAllGoldSkillInfoSubTime(int rounds) {
    if (CallScript(fightWindow, "UpdateAllGoldSkillInfoSubTime", rounds)) return;
    ReportNoWindow("UpdateAllGoldSkillInfoSubTime", GameManager::Instance().ShowErrorData);
}

void FightInfo::ResetGoldSkillInfo() {
    CallScript(fightWindow, "SetTeamRange", GlobalParam(CONST_SPELL_INITENERGY));
    if (!CallScript(fightWindow, "ResetGoldSkillInfo"))
        ReportNoWindow("ResetGoldSkillInfo", GameManager::Instance().ShowErrorData);
}

void FightInfo::SetTeamRange(int64_t value) {
    if (!CallScript(fightWindow, "SetTeamRange", value))
        ReportNoWindow("SetTeamRange", GameManager::Instance().ShowFightData);
}

void FightInfo::SetRoundNum(int64_t value) {
    CallScript(fightWindow, "SetRoundNum", value);
}

void FightInfo::SetTurnNum(int value) {
    CallScript(fightWindow, "SetTurnNum", value);
}

void FightInfo::ShowTurnNum() {
    CallScript(fightWindow, "ShowTurnNum");
}

void FightInfo::InitFumoTeamInfo() {
    CallScript(fightWindow, "InitFumoTeamInfo");
}

void FightInfo::ShowFumoTeamInfo() {
    CallScript(fightWindow, "ShowFumoTeamInfo");
}

}  // namespace lantern
