/*
 * Takes the fight manager through whole battles, from set-up to the result, and through replays of
 * recorded waves. A fought battle goes through SetUpBattle, Start and its rounds, and its outcome
 * is then read from FightInfo and the dungeon models. A replay goes through SetUpReplay and hands
 * out recorded steps until its waves are used up. Both work on the game's shared models, so values
 * left there by an earlier fight matter and several tests plant such leftovers on purpose.
 */
#include "battle/setup/fight_info.h"
#include "config/rows/dungeon.h"
#include "config/rows/play.h"
#include "config/rows/tower.h"
#include "core/change_game.h"
#include "core/game_manager.h"
#include "features/common/settings_stores.h"
#include "model/dungeon.h"
#include "model/fight_result.h"
#include "net/messages/fight.pb.h"
#include "platform/engine/scene/time.h"
#include "support/base/errors.h"
#include "support/game/fight_test.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

using enum FightType;

struct Fights : FightTest {
    /// A wave of one hero, at 4, against one enemy, at 7.
    std::shared_ptr<RecordTurn> AddWave(int enemy, int steps = 0) {
        const auto role = [](uint8_t position, int id) {
            // The two hp values differ so that a test can tell which of them a replayed role
            // starts with.
            return std::make_shared<RecordRole>(
                RecordRole{.position = position, .roleId = id, .fullHP = 90, .initHP = 60});
        };
        auto wave = std::make_shared<RecordTurn>(RecordTurn{{role(4, hero)}, {11}, {role(7, enemy)}});
        while (wave->rounds.Count() < steps) wave->rounds.Add(std::make_shared<RecordRound>());
        // The list and the caller share the wave, so a test can still alter it or compare it by
        // pointer.
        game->arenaFightResult->recordTurnList.Add(wave);
        return wave;
    }

    FightInfo& info = *game->fightInfo;
};

TEST_F(Fights, TheResultReachesFightInfoButAQuitIsNoWin) {
    ASSERT_TRUE(fight.SetUpBattle(NORMAL));
    fight.Start();
    EXPECT_EQ(RunWave(), FightResult::WIN);
    EXPECT_EQ(std::tuple(info.isWin, info.winState, info.turnCount, info.failCount), std::tuple(true, 1, 2, 0));
    EXPECT_EQ(fight.DamDic().At(hero), 1000);

    ASSERT_TRUE(fight.SetUpBattle(NORMAL));
    fight.Start();
    GameManager::Instance().quitFight = true;
    // The manager still returns WIN to end the battle, while FightInfo is told that it was not
    // won.
    EXPECT_EQ(fight.CheckEnd(), FightResult::WIN);
    EXPECT_EQ(std::tuple(info.isWin, info.winState), std::tuple(false, 0));
    // The result is given out once; asking again finds no battle to end.
    EXPECT_EQ(fight.CheckEnd(), FightResult::NONE);
    EXPECT_EQ(fight.DamDic().At(hero), 0);
}

TEST_F(Fights, TheRoundLimitIsThatOfTheTypeSetUp) {
    // The first test wins this same fight without the limit; one round is too short for it.
    PutRow(ConfigPlay{.id = 1, .maxBout = 1});
    info.fightTypeIndex = static_cast<int>(TOWER);  // the window of the last battle left it
    ASSERT_TRUE(fight.SetUpBattle(NORMAL));
    fight.Start();
    EXPECT_EQ(RunWave(), FightResult::FAIL);
}

TEST_F(Fights, TheBigGoldMonsterIsNotCountedAsALittleOne) {
    // Both monsters share an id, so counting the fallen by id would give 3 little ones instead of
    // 2.
    PutRow(ConfigDunMoney{.id = 1, .monster = monster, .little = monster});
    GoldDungeonFightInfo& gold = *game->goldDungeonFightInfo;
    gold.littleMonsterCount = 2;
    ASSERT_TRUE(fight.SetUpBattle(GOLDCOIN));
    fight.Start();
    EXPECT_EQ(RunWave(), FightResult::WIN);
    EXPECT_TRUE(gold.defeatBigMonster);
    EXPECT_EQ(gold.defeatlittleMonsterCount, 2);
}

TEST_F(Fights, StartHeedsTheAutoSwitchAndKeepsTheOpeningEntries) {
    Team().list[0]->add_skill(PutPassive(UseTime::BATTLE_START, Event(EffectType::CHANGE_VALUE, {2, 5})));
    PutRow(ConfigDungeon{.id = 1101, .monster = 1});
    CommonFunManager::PlayerSettings()->IsAutoFight = true;
    // The changed game comes last, so the checks after the loop look at its battle.
    for (const bool changed : {false, true}) {
        SetChangeGame(changed);
        ASSERT_TRUE(fight.SetUpBattle(NORMAL));
        fight.Start();
        EXPECT_EQ(fight.Attackers().autoUseSkill, !changed);
    }
    // The wave already starts with the rage that follows the opening gain of 5, the same 30 that
    // the entry shows.
    EXPECT_EQ(fight.CurrentWave()->attacker[0]->initRage, 30);
    EXPECT_EQ(Shown(RecordRound{fight.TakeOpeningEntries()}), "RAGE_CHANGE@0 5 30");
    // Taking the entries empties them, so they cannot be shown twice.
    EXPECT_TRUE(fight.TakeOpeningEntries().empty());
}

TEST_F(Fights, LeavingSendsBothExitRequestsAndGoesHome) {
    LoopbackPeer server;
    server.ConnectClient();
    game->CurrentFightTypeEnum = ELITEDUNGEON;
    // A scale other than 1 is needed to show that leaving resets it.
    Time::SetScale(2);
    info.SetExitFight();
    // Expect reads the requests in the order sent, so 1 has to come before 27.
    for (const int type : {1, 27}) EXPECT_EQ(server.Expect<protobuf::PBExitFightRequest>()->type(), type);
    EXPECT_EQ(GameManager::Instance().NextStatus(), GameStatus::HOME);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Fights, AReplayHandsOutEachStepAndThenTheWaveChange) {
    const auto first = AddWave(lead, 2), second = AddWave(lead, 1);
    // Copied before the replay starts, so the expected steps do not depend on what it does to the
    // wave's own list.
    const auto steps = first->rounds.Clone();
    ASSERT_TRUE(fight.SetUpReplay(PVP));
    EXPECT_EQ(fight.CurrentWave(), first);

    for (const auto& step : steps) EXPECT_EQ(fight.GetNewRecordRound(PVP).record, step);
    // Once a wave's steps are used up, the next call returns no record, only the change from one
    // wave to the other.
    const ReplayStep change = fight.GetNewRecordRound(PVP);
    EXPECT_EQ(std::tuple(change.record, change.finishedWave, change.nextWave), std::tuple(nullptr, first, second));
    EXPECT_EQ(fight.Turn(), 2);
    EXPECT_TRUE(fight.GetNewRecordRound(PVP).record);
    // Handing out the last step does not end the replay; the closing change, which has no next
    // wave, must be taken first.
    EXPECT_FALSE(fight.CheckArenaEnd(PVP));
    const ReplayStep end = fight.GetNewRecordRound(PVP);
    EXPECT_EQ(std::tuple(end.finishedWave, end.nextWave), std::tuple(second, nullptr));
    EXPECT_TRUE(fight.CheckArenaEnd(PVP));

    LogCapture log;
    EXPECT_FALSE(fight.CheckArenaEnd(LEAGUEBATTLCITY));
    EXPECT_FALSE(fight.GetNewRecordRound(NORMAL).record);
    // These are types without a replay; the two calls log three errors between them.
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST_F(Fights, EachReplayTypeBuildsItsTeamsAndCounts) {
    PutRow(ConfigMonsterGroup{.id = 8, .monsterCount = 4});
    PutRow(ConfigFuMo{.monsterid = 8});
    PutRow(ConfigTeamTower{.monGroup = 8});
    // Level 10 lies just past the first row and exactly on both limits of the second, so the
    // limits are inclusive.
    PutRows<ConfigKillStar>({{.id = 1, .uLimit = 9}, {.id = 2, .dLimit = 10, .uLimit = 10, .monGroup = 8}});
    game->player->level = 10;
    game->arenaFightResult->enemyGroupID = 1;
    // Three teams, four monsters in the group and two recorded waves: different numbers, so an
    // expected count points to its source.
    game->arenaFightResult->myTeam = {nullptr, nullptr, nullptr};
    AddWave(monster);
    AddWave(monster);

    // A monster built as a player's role has no hp; -1 is a count left alone.
    const struct {
        std::vector<FightType> types;
        std::tuple<int64_t, int, int, int, int> enemyHpLaterEnergyWavesAndTeams;
    } cases[] = {
        {{PVP, LEAGUEBATTLEPVP, THEGUILDWAR}, {0, 0, 2, -1, -1}},
        {{DART, QUNXIAN, XIANLU, GODFIGHT, PENGLAI}, {0, 0, -1, -1, -1}},
        {{FAIRPVP}, {0, 7, -1, -1, -1}},
        {{ORE, WORLDBOSS, LEAGUEBATTLEBOSS, DRAWFIGHT, STOWER}, {60, 7, -1, -1, -1}},
        {{FUMO}, {60, 7, 3, 3, 4}},
        {{KILLSTAR}, {60, 7, -1, 3, 4}},
        {{TEAMTOWER}, {60, 7, 2, 3, 4}},
        {{ARMYGROUPTOWER}, {60, 0, -1, -1, -1}},
    };
    for (const auto& [types, expected] : cases) {
        for (const FightType type : types) {
            SCOPED_TRACE(EnumName(type));
            // Cleared for each type, or a count left by the previous one could pass for its own.
            info.curFightTurnMax = info.mineteamCount = info.enemyteamCount = -1;
            ASSERT_TRUE(IsReplayed(type) && fight.SetUpReplay(type));
            EXPECT_EQ(Lineup(fight.Attackers()), type == ARMYGROUPTOWER ? "0:20150@0" : "0:20150@4");
            EXPECT_EQ(std::tuple(fight.Defenders().team[0]->curHP, fight.Attackers().formationRole->InitRoleAttr(),
                                 info.curFightTurnMax, info.mineteamCount, info.enemyteamCount),
                      expected);
        }
    }

    LogCapture log;
    EXPECT_FALSE(fight.SetUpReplay(LEAGUEBATTLCITY));
    // Defenders stand at 6 to 11, so 12 is one place too far and the set-up has to refuse it.
    game->arenaFightResult->recordTurnList[0]->defender[0]->position = 12;
    EXPECT_FALSE(fight.SetUpReplay(PVP));
}

}  // namespace
}  // namespace lantern
