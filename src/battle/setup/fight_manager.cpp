/*
 * Holds one battle at a time and moves it along for a presenter. A simulated battle is set up,
 * started and then stepped, with end checks whose answers go into the session's fight info. A
 * replay instead takes its steps out of the session's record until no wave is left; its battle
 * object holds the teams and is told of each new wave. Each set-up replaces the battle but carries
 * over the random generator and the damage tallies.
 */
#include "battle/setup/fight_manager.h"

#include <random>

#include "base/log.h"
#include "battle/setup/fight_info.h"
#include "battle/setup/set_ups.h"
#include "config/rows/play.h"
#include "core/game_manager.h"
#include "data/session.h"
#include "features/common/settings_stores.h"
#include "features/guide/guid_manager.h"
#include "model/dungeon.h"
#include "model/fight_result.h"

namespace lantern {
namespace {

/// Only a battle for which the server sent no seed runs on this one.
SyncRandom LocallySeeded() {
    return SyncRandom(std::random_device()() % 10'000'000);
}

int RoundLimitOf(FightType type) {
    constexpr int openingBattleLimit = 20;
    // The opening battle does not ask the table. NONE is raised to NORMAL below, so type 0 reads
    // row 1.
    if (type == FightType::CREATEPLAYER) return openingBattleLimit;
    // A test scene may have no fight type.
    return ConfigPlay::Get(static_cast<int>(std::max(type, FightType::NORMAL)))->maxBout;
}

void FillSimulated(BattleSetup& setup, SyncRandom& random) {
    if (GameManager::Instance().IsTestScene()) {
        Initialize(setup, random);
    } else {
        InitSimulated(setup, random);
    }
    setup.roundLimit = RoundLimitOf(setup.type);
    setup.replacement = ListedReplacement();
}

void ReportWin(FightInfo& info, bool won) {
    info.isWin = won;
    info.winState = won ? 1 : 0;
}

}  // namespace

FightManager::FightManager() : battle_(std::make_unique<Battle>(BattleSetup{}, LocallySeeded())) {}

bool FightManager::SetUp(FightType type, const std::function<void(BattleSetup&)>& fill) {
    const BattleSetup blank{.type = type, .damDic = DamDic(), .enemyDamDic = EnemyDamDic()};
    // A blank battle goes in first: if the fill throws, it stays, without teams, in place of the
    // previous one. Random() still reads the old battle here, so a seed set before the set-up
    // carries on.
    battle_ = std::make_unique<Battle>(blank, Random());
    wave_ = std::make_shared<RecordTurn>();
    type_ = type;
    return Guarded("The battle cannot be set up", [&] {
        BattleSetup setup = blank;
        fill(setup);
        // Random() is read again after the fill, so the battle goes on from where the set-up's
        // draws left the generator.
        battle_ = std::make_unique<Battle>(std::move(setup), Random());
    });
}

bool FightManager::SetUpBattle(FightType type) {
    return SetUp(type, [&](BattleSetup& setup) { FillSimulated(setup, Random()); });
}

BattleSetup FightManager::Preview(FightType type) const {
    BattleSetup setup{.type = type};
    // Drawing from a copy leaves the real generator where it is, so a set-up that follows draws
    // the same teams.
    SyncRandom random = battle_->random;
    FillSimulated(setup, random);
    return setup;
}

void FightManager::Start() {
    const auto game = Session();
    ReportWin(*game->fightInfo, false);  // what a quit before the first end check reports
    battle_->Start();
    wave_ = battle_->WaveRecord();
    game->fightInfo->SetAutoState(CommonFunManager::GetAutoFightState());
}

FightResult FightManager::CheckEnd() {
    FightResult result = FightResult::WIN;
    // The flag is cleared as it is read, so one quit ends one battle and not the next as well.
    if (!std::exchange(GameManager::Instance().quitFight, false)) {
        result = battle_->CheckEnd();
        FightInfo& info = *Session()->fightInfo;
        info.failCount = battle_->FailCount();
        info.turnCount = battle_->Round();
        ReportWin(info, result == FightResult::WIN);
        if (result != FightResult::NONE && GameManager::Instance().ShowFightData)
            LogInfo("FightResult:{}", EnumName(result));
    }
    const bool isOver = result == FightResult::WIN || result == FightResult::FAIL;
    if (isOver && type_ == FightType::GOLDCOIN) CheckGoldCoinInfo(result);
    return result;
}

void FightManager::CheckGoldCoinInfo(FightResult result) {
    GoldDungeonFightInfo& fight = *Session()->goldDungeonFightInfo;
    const auto defeated = [&](int id) {
        return static_cast<int>(std::ranges::count_if(
            Defenders().team, [&](const FightRole* role) { return role && role->IsDead() && role->roleID == id; }));
    };
    // When both ids are equal, a win counts one of the dead as the big monster: with four dead of
    // that id, defeatBigMonster is true and the little count is 3.
    const bool bigOneCounted = result == FightResult::WIN && fight.bigMonsterID == fight.littleMonsterID;
    fight.defeatBigMonster = defeated(fight.bigMonsterID) > 0;
    fight.defeatlittleMonsterCount = defeated(fight.littleMonsterID) - (bigOneCounted ? 1 : 0);
}

std::shared_ptr<RecordRound> FightManager::GetNormailFightRecordRound() {
    const BattleStep step = battle_->Step();
    if (step.cue != GuideCue::None) {
        const bool secondWave = step.cue == GuideCue::SecondRoundOfSecondWave;
        GuidManager::Instance().CheckFightUIGuid();
        TellGuide(secondWave ? "sendex2" : "sendex1");
        if (secondWave) GuidManager::Instance().CheckFightUIGuid();
    }
    return step.record;
}

WaveChange FightManager::SetNewTurn() {
    WaveChange change = battle_->NextWave();
    wave_ = change.wave;
    return change;
}

List<std::shared_ptr<RecordAttack>> FightManager::TakeOpeningEntries() {
    // The step is left with an empty list, so no entry is handed over twice.
    return std::exchange(battle_->CurrentStep()->attacks, {});
}

bool FightManager::SetUpReplay(FightType type) {
    return SetUp(type, [&](BattleSetup& setup) {
        const auto waves = Session()->arenaFightResult->recordTurnList;
        if (waves.empty()) throw Error("the record has no wave");
        InitReplayed(setup, Required(waves[0], "the first wave"), Random());
        wave_ = waves[0];
        // Counted now, because playing the replay removes the waves from this same list.
        fightTurnCount_ = waves.Count();
    });
}

bool FightManager::CheckArenaEnd(FightType type) const {
    if (IsReplayed(type)) return Session()->arenaFightResult->recordTurnList.empty();
    LogError("战斗类型错误");
    return false;
}

ReplayStep FightManager::GetNewRecordRound(FightType type) {
    if (!IsReplayed(type)) {
        LogError("当前请求战斗类型错误！");
        LogError("没有大回合战斗数据了!");
        return {};
    }
    auto waves = Session()->arenaFightResult->recordTurnList;
    auto steps = Required(waves[0], "the wave").rounds;
    // Steps leave the list as they are handed out: a wave of two steps answers two calls, and the
    // third reports the wave as finished.
    if (steps.empty()) return CheckRecordRoundEnd(waves);
    ReplayStep step{.record = steps[0]};
    steps.RemoveAt(0);
    return step;
}

ReplayStep FightManager::CheckRecordRoundEnd(List<std::shared_ptr<RecordTurn>> waves) {
    ReplayStep step{.finishedWave = waves[0]};
    waves.RemoveAt(0);
    if (!waves.empty()) {
        // After the last wave this is skipped, so CurrentWave still answers that wave.
        step.nextWave = wave_ = waves[0];
        battle_->setNextTurn();
    }
    return step;
}

}  // namespace lantern
