#include "battle/setup/fight_info.h"

#include "base/log.h"
#include "battle/constants.h"
#include "battle/setup/fight_manager.h"
#include "config/rows/global.h"
#include "config/rows/play.h"
#include "core/change_game.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "net/send/message_send.h"
#include "platform/engine/scene/time.h"

namespace lantern {
namespace {

/// Answers whether there is a window to call.
template <class... Args>
bool CallWindow(std::string_view /*function*/, const Args&... /*args*/) {
    // TODO(windows): call function(args...) on the script of FightInfo.fightWindow
    return false;
}

void ReportNoWindow(std::string_view function, bool wanted) {
    if (wanted) LogError("战斗ui未加载！{}", function);
}

void ReturnFrom(FightType type) {
    GameManager& manager = GameManager::Instance();
    switch (type) {
        case FightType::NONE: return LogError("战斗类型数据错误！");
        case FightType::FAIRYLAND: return;  // TODO(windows): GUIManager.OpenWindow("FairylandUI_HomeUI")
        case FightType::DART: return;       // TODO(windows): GUIManager.OpenWindow("DartUI")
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
    if (FightType{fightTypeIndex} == FightType::CREATEPLAYER) return shownInOpeningBattle;
    return ConfigPlay::Get(fightTypeIndex)->maxBout;
}

List<int> FightInfo::GetAtkFormation() const {
    return Required(FightManager::Instance().CurrentWave(), "the wave").atkFormation;
}

void FightInfo::AddUseFormation(int skillId) {
    if (FightManager::Instance().AddUseFormation(skillId)) CallWindow("UseSkill", skillId);
}

void FightInfo::SetAutoState(bool state) {
    FightManager::Instance().Attackers().autoUseSkill = state && !IsChangeGame();
}

void FightInfo::SetExitFight() {
    Time::SetScale(1);
    // TODO(presenter): FightRenderer.SetFightStateEnd()
    for (const FightType type : {FightType::NORMAL, FightType::ELITEDUNGEON}) {
        MessageSend::Instance().SendPBExitFightRequest(static_cast<int>(type));
    }
    ReturnFrom(Session()->CurrentFightTypeEnum);
    // TODO(windows): close "FightUI" and "FightDragCameraUI"
}

void FightInfo::ShowFaZhenSkill() {
    if (!CallWindow("ShowFaZhenSkill")) ReportNoWindow("ShowFaZhenSkill", true);
}

void FightInfo::UpdateGoldSkillInfo(const std::shared_ptr<RecordAttack>& entry) {
    // TODO(presenter): the own position is FightRenderer.myTeamFazhenSkillPosition
    if (Required(entry, "the entry").position != attackerFormationPosition) return;
    if (!CallWindow("UpdateGoldSkillInfo", entry))
        ReportNoWindow("UpdateGoldSkillInfo", GameManager::Instance().ShowErrorData);
}

void FightInfo::UpdateAllGoldSkillInfoSubTime(int rounds) {
    if (CallWindow("UpdateAllGoldSkillInfoSubTime", rounds)) return;
    ReportNoWindow("UpdateAllGoldSkillInfoSubTime", GameManager::Instance().ShowErrorData);
}

void FightInfo::ResetGoldSkillInfo() {
    CallWindow("SetTeamRange", GlobalParam(CONST_SPELL_INITENERGY));
    if (!CallWindow("ResetGoldSkillInfo")) ReportNoWindow("ResetGoldSkillInfo", GameManager::Instance().ShowErrorData);
}

void FightInfo::SetTeamRange(int64_t value) {
    if (!CallWindow("SetTeamRange", value)) ReportNoWindow("SetTeamRange", GameManager::Instance().ShowFightData);
}

void FightInfo::SetRoundNum(int64_t value) {
    CallWindow("SetRoundNum", value);
}

void FightInfo::SetTurnNum(int value) {
    CallWindow("SetTurnNum", value);
}

void FightInfo::ShowTurnNum() {
    CallWindow("ShowTurnNum");
}

void FightInfo::InitFumoTeamInfo() {
    CallWindow("InitFumoTeamInfo");
}

void FightInfo::ShowFumoTeamInfo() {
    CallWindow("ShowFumoTeamInfo");
}

}  // namespace lantern
