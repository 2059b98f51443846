#include "core/states/battle_state.h"

#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "battle/view/battle_assets.h"
#include "battle/view/fight_renderer.h"
#include "battle/view/hp_bar_manager.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "features/guide/guide_events.h"
#include "model/dungeon.h"
#include "net/send/message_send.h"

namespace lantern {
namespace {

bool RecordsOpeningBattle() {
    const GameSettings& settings = GameManager::Instance();
    return settings.ShowType == GameSceneType::Art && settings.saveFightRecord;
}

/// What the end-fight request says of the result. Nothing for the kinds that send none.
std::optional<std::vector<int>> EndParams(FightType type, const GameData& game) {
    const FightInfo& info = *game.fightInfo;
    switch (type) {
        case FightType::NORMAL:
            return {{game.CurrentFightChapterID, game.CurrentFightDungeonID, info.winState, info.turnCount,
                     info.failCount}};
        case FightType::ELITEDUNGEON:
            return {{game.CurrentFightEliteChapterID, game.CurrentFightEliteDungeonID, info.winState, info.turnCount,
                     info.failCount}};
        case FightType::GOLDCOIN:
            return std::vector{info.winState, game.goldDungeonFightInfo->defeatlittleMonsterCount};
        case FightType::TOWER:
        case FightType::MINESWEEPER: return std::vector{info.winState};
        case FightType::FAIRYLAND: return {{info.winState, info.turnCount, info.failCount}};
        default: return std::nullopt;
    }
}

void ShowRest(const RestedRole& role) {
    const auto actor = FightRenderer::Instance().actors.GetActorById(role.position);
    if (!actor || !actor->hpbarManager) return;
    actor->hpbarManager->SetPower(role.rage);
    if (role.hp) actor->hpbarManager->UpdateHp(0, *role.hp);
}

void BeginNextWave() {
    FightRenderer& renderer = FightRenderer::Instance();
    FightManager& fight = FightManager::Instance();
    renderer.EndTurn();
    const WaveChange change = fight.SetNewTurn();
    renderer.InitializePveInfo(change.wave);
    renderer.BeginTurn(fight.Turn());
    renderer.actors.ClearAllBuffObj();
    for (const RestedRole& role : change.rested) ShowRest(role);
    renderer.CheckStory();

    const auto info = Session()->fightInfo;
    info->UpdateAllGoldSkillInfoSubTime(1);
    info->SetRoundNum(1);
}

}  // namespace

FightType BattleState::Type() const {
    return RecordsOpeningBattle() ? FightType::CREATEPLAYER : FightState::Type();
}

void BattleState::QueueCombatants(LoadManagerEx& batch) {
    lantern::QueueCombatants(batch, FightManager::Instance().Preview(Type()));
}

bool BattleState::EnterFightInit() {
    unsentEnd_ = nullptr;
    FightManager& fight = FightManager::Instance();
    GameManager::Instance().quitFight = false;  // one that came too late for the battle before
    return fight.SetUpBattle(Type()) && Guarded("The battle cannot start", [&] { fight.Start(); });
}

void BattleState::NextStep() {
    // Tables whose skills or buffs set each other off without end make the simulator give up within a step. The rest
    // of the battle could not be what the server plays, so the player leaves it, as by the exit button.
    if (!Guarded("The battle cannot go on", [this] { PlayNextStep(); })) Session()->fightInfo->SetExitFight();
}

void BattleState::PlayNextStep() {
    FightManager& fight = FightManager::Instance();
    FightRenderer& renderer = FightRenderer::Instance();
    switch (fight.CheckEnd()) {
        case FightResult::NONE:
            if (const auto step = fight.GetNormailFightRecordRound(); !step->attacks.empty())
                renderer.BeginRound(*step);
            return;
        case FightResult::NEXT: return BeginNextWave();
        case FightResult::WIN:
        case FightResult::FAIL: renderer.actors.ClearAllBuffObj(); return Finish(/*withStory=*/true);
    }
}

void BattleState::FightEnd() {
    GameManager& game = GameManager::Instance();
    if (RecordsOpeningBattle()) return game.SaveCreatePlayerFightRecordTurn();
    // A battle that was too short for its cues must not leave the guide waiting for them. A word finishes one step at
    // most, and the step after may wait for the same word: hence the second "sendex1".
    TellGuide("sendex1");
    const FightType fightType = Type();
    if (const auto params = EndParams(fightType, *Session())) {
        // Without its answer the fight would never leave the screen.
        unsentEnd_ = [type = static_cast<int>(fightType), params = *params] {
            return MessageSend::Instance().SendPBEndFightRequestUseList(type, params);
        };
        if (unsentEnd_()) unsentEnd_ = nullptr;
    } else if (fightType == FightType::CREATEPLAYER) {
        game.SwitchThroughChange(GameStatus::HOME);
    }
    TellGuide("sendex1");
    TellGuide("sendex2");
}

void BattleState::Reconnected() {
    if (unsentEnd_ && unsentEnd_()) unsentEnd_ = nullptr;
}

}  // namespace lantern
