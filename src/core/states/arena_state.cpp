/*
 * Plays back a fight whose turns already lie in the session's `arenaFightResult`. The combatants
 * to load are taken from that turn list, and the fight manager is set up for a replay. Each step
 * the renderer has finished then leads to `NextStep`, which begins the next round, moves on to the
 * next wave, or finishes. The end leads to the stage's result window, or to the city.
 */
#include "core/states/arena_state.h"

#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/battle_assets.h"
#include "battle/view/hp_bar_manager.h"
#include "city/city.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "model/fight_result.h"
#include "ui/window_calls.h"

namespace lantern {
namespace {

/// A record does not say with what rage a wave begins.
void InitRage() {
    // `InitRoleAttr` runs for each living role even if it has no actor or bar; only the display of
    // its rage is skipped then.
    FightTeam& team = FightManager::Instance().Attackers();
    team.ForEachLiving([](FightRole& role) {
        const int rage = role.InitRoleAttr();
        const auto actor = FightRenderer::Instance().actors.GetActorById(role.position);
        if (actor && actor->hpbarManager) actor->hpbarManager->SetPower(rage);
    });
    Session()->fightInfo->SetTeamRange(team.formationRole->InitRoleAttr());
}

}  // namespace

void ArenaState::QueueCombatants(LoadManagerEx& batch) {
    lantern::QueueCombatants(batch, Session()->arenaFightResult->recordTurnList);
}

bool ArenaState::EnterFightInit() {
    return FightManager::Instance().SetUpReplay(Type());
}

void ArenaState::OnFightWindowOpen() {
    if (ShowsTeamOrder(Type())) Session()->fightInfo->InitFumoTeamInfo();
}

void ArenaState::NextStep() {
    FightManager& fight = FightManager::Instance();
    FightRenderer& renderer = FightRenderer::Instance();
    // Asked before the record is read, so a fight that is over takes no further round from it.
    if (fight.CheckArenaEnd(Type())) return Finish(/*withStory=*/true);
    const ReplayStep step = fight.GetNewRecordRound(Type());
    if (step.record) return renderer.BeginRound(*step.record);
    if (!step.nextWave) return;
    renderer.EndTurn();
    // The turn just shown moves to `oldRecordTurn` in the same statement that installs the new
    // one, after the old turn has ended and before the new one begins.
    renderer.oldRecordTurn = std::exchange(renderer.recordTurn, step.nextWave);
    renderer.BeginTurn(fight.Turn());
}

void ArenaState::PrepareNextWave() {
    InitRage();
    if (Type() == FightType::XIANLU || Type() == FightType::FUMO) Session()->fightInfo->ResetGoldSkillInfo();
}

void ArenaState::JumpFight() {
    // Empties the session's own list, so the turns not yet shown are gone for later readers too.
    Session()->arenaFightResult->recordTurnList.Clear();
    Finish(/*withStory=*/false);
}

void ArenaState::FightEnd() {
    City::Instance().HideHandler(false);
    // This kind returns before the result window is opened.
    if (Type() == FightType::CREATEPLAYER) return GameManager::Instance().SwitchThroughChange(GameStatus::HOME);
    OpenWith(stage_.resultWindow).Call(stage_.resultFunction, static_cast<int>(Type()));
}

}  // namespace lantern
