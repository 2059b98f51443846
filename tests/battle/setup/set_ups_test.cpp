/*
 * Checks what each kind of set-up puts on the field before a blow is struck: who stands where,
 * with which values, skills and passives. A test fills config tables and the player's models,
 * calls SetUpBattle and compares the line-ups, written as slot:id@position with defenders six
 * positions above their slots. Some tests go on to fight, because later waves and substitutes show
 * only then. A failed set-up returns false and logs its reason, which is checked as well.
 */
#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "config/rows/display.h"
#include "config/rows/dungeon.h"
#include "config/rows/jewel.h"
#include "config/rows/mine.h"
#include "config/rows/pet.h"
#include "config/rows/play.h"
#include "config/rows/tower.h"
#include "core/change_game.h"
#include "core/game_manager.h"
#include "model/dungeon.h"
#include "model/fairyland.h"
#include "model/mine.h"
#include "model/pet.h"
#include "model/pvp.h"
#include "model/spell.h"
#include "net/messages/fairyland.pb.h"
#include "support/base/errors.h"
#include "support/game/fight_test.h"

namespace lantern {
namespace {

using enum FightType;
using testing::ElementsAre;
using testing::HasSubstr;

using SetUps = FightTest;

TEST_F(SetUps, TheOwnTeamStandsInItsFormation) {
    Team().list = {Place(0), Place(hero), Place(lead)};
    // Entry i names the list place that stands in slot i: slot 0 takes list[2], the lead, slot 2
    // takes list[1], the hero, and slot 1 takes the empty list[0].
    Team().formation = {2, 0, 1};
    Team().spells = {0, rageSkills};
    game->SpellListInfo.Set(rageSkills, Hold(SpellInfo{.attrs = {2}}));
    PutRow(ConfigFashion{.id = 3, .model = 77});
    game->player->follow = 0;
    game->player->attrs = {0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    // Hp is cut to 32 bits: 5000000000 - 4294967296 = 705032704.
    Team().list[1]->set_exattrs(1, 5'000'000'000);
    ASSERT_TRUE(fight.SetUpBattle(NORMAL));

    EXPECT_EQ(Lineup(fight.Attackers()), "0:20001@0 2:20150@2");
    EXPECT_THAT(fight.DamDic().Keys(), ElementsAre(lead, hero));
    // An empty spell place stays in the list as 0, so the second spell keeps its index.
    EXPECT_THAT(fight.Attackers().skillList, ElementsAre(0, secondRageSkill));
    EXPECT_EQ(fight.Attackers().formationRole->rage, 7);
    EXPECT_EQ(fight.Attackers().team[0]->resID, 77);
    FightRole& role = *fight.Attackers().team[2];
    EXPECT_EQ(role.resID, model);
    EXPECT_EQ(role.maxHP, 705032704);
    EXPECT_EQ(role.initRange, 20 + 5);
    EXPECT_EQ(role.GetFinalValue(FightValue::ATTACK), 500);
    EXPECT_EQ(role.skillAtkID, secondRageSkill);
}

TEST_F(SetUps, PassivesComeFromJewelSetsThenPetsThenTheHero) {
    PutRows<ConfigSkill>({{.id = 71}, {.id = 72, .type = 3}, {.id = 73}});
    PutRow(ConfigJewel{.id = 30001, .suitId = 4});
    // Two jewels count, 8 and 9, as -1 is no jewel and 10 is not in the bag. That earns 71 and 72
    // but not 73, which needs three.
    PutRow(ConfigJewelSuit{.id = 4, .suitSkillNumber = {{71, 1}, {72, 2}, {73, 3}}});
    PutRow(ConfigPet{.id = 60001, .awakeId = 3, .skillId = {0, rageSkills}});
    PutRows<ConfigPetAwake>({{.id = 1, .group = 3, .skillId = {5, 1}}, {.id = 2, .group = 3, .skillId = {5, 0}}});
    game->petPackInfo->pets.Set(60001, Hold(PetInfo{.attrs = {1, 0, 0, 2}}));
    for (const int uid : {8, 9}) game->bagInfo->allJewelinfodic.Set(uid, Hold(Jewelinfo{.bid = 30001}));
    auto& place = *Team().list[0];
    for (const int uid : {8, -1, 9, 10}) place.add_jewels(uid);
    for (const int id : {-1, 60001}) place.add_pets(id);
    for (const int id : {5001, 0, -1, 5002}) place.add_skill(id);

    ASSERT_TRUE(fight.SetUpBattle(NORMAL));
    // Skill 72 has type 3, so it becomes the jewel attack instead of joining the passives.
    EXPECT_EQ(fight.Attackers().team[0]->jewelAtkID, 72);
    // Ids of 0 and -1 are skipped in the pets as in the hero's own skills.
    EXPECT_THAT(fight.Attackers().team[0]->passiveList, ElementsAre(71, secondRageSkill, 5001, 5002));
}

TEST_F(SetUps, AMonsterGroupMakesItsWaves) {
    PutRow(ConfigMonsterGroup{.id = 1,
                              .scale = {{2, 15000}, {14, 1}, {24, 5000}},
                              .enemy1 = {0, monster, -1},
                              .enemy2 = {0, 0},
                              .enemy3 = {0, 0, 0, monster}});
    ASSERT_TRUE(fight.SetUpBattle(NORMAL));
    EXPECT_EQ(Lineup(fight.Defenders()), "1:120000@7 2:-1@8");
    EXPECT_EQ(game->fightInfo->curFightTurnMax, 2);
    FightRole& role = *fight.Defenders().team[1];
    EXPECT_EQ(role.scale, 15000);
    EXPECT_EQ(role.resID, 20224);
    EXPECT_EQ(role.jewelAtkID, 0);
    EXPECT_THAT(role.passiveList, ElementsAre(7001, 7002));
    EXPECT_EQ(role.GetFinalValue(FightValue::BLOCK_DAMAGE_DOWN), 3000);

    fight.Start();
    ASSERT_EQ(RunWave(), FightResult::NEXT);
    // The next wave takes the field only with this call; NEXT merely announces it.
    fight.SetNewTurn();
    EXPECT_EQ(fight.CurrentWave()->defender[0]->position, 9);
    EXPECT_EQ(fight.CurrentWave()->defender[0]->scale, 5000);
    EXPECT_EQ(fight.Defenders().formationRole->rage, 7);
}

TEST_F(SetUps, EachTypeFindsItsEnemies) {
    // Makes a group with one monster in the given slot. Each group uses another slot, so the
    // position in a line-up tells which group was found.
    const auto groupAt = [](int id, int slot) {
        auto enemies = List<int>::Filled(slotCount);
        enemies[slot] = monster;
        return PutRow(ConfigMonsterGroup{.id = id, .enemy1 = enemies})->id;
    };
    // The changed game looks for the elite dungeon at its id plus 1000, here 1005.
    PutRows<ConfigEliteDungeon>({{.id = 5, .monster = groupAt(2, 1)}, {.id = 1005, .monster = groupAt(3, 2)}});
    PutRow(ConfigTower{.id = 9, .mgroup = groupAt(4, 3)});
    // Tier 2 with the boss flag picks the second boss entry; the other entries name group 1, which
    // would show as a wrong line-up.
    PutRow(ConfigMineSweeper{.id = 3, .monster = {1, 1}, .boss = {1, groupAt(5, 4)}});
    // The changed game sends both the tower and the mine to this group.
    groupAt(11015, 5);
    PutRow(ConfigDunMoney{.id = 1, .monster = monster, .little = monster + 1});
    for (const int id : {monster + 1, 201002, 201101}) PutRow(ConfigMonster{.id = id, .attrID = 1});
    game->CurrentFightEliteDungeonID = 5;
    game->towerFightInfo->layer = 9;
    *game->min = {.mid = 3, .tier = 2};
    game->vanityInfo->isBoss = true;
    // Two little monsters fill slots 3 and 4 beside the big one in slot 1.
    game->goldDungeonFightInfo->littleMonsterCount = 2;

    const struct {
        FightType type;
        const char *enemies, *changedEnemies;
    } cases[] = {
        {ELITEDUNGEON, "1:120000@7", "2:120000@8"},
        {TOWER, "3:120000@9", "5:120000@11"},
        {MINESWEEPER, "4:120000@10", "5:120000@11"},
        {GOLDCOIN, "1:120000@7 3:120001@9 4:120001@10", "1:201002@7 3:201101@9 4:201101@10"},
    };
    for (const bool changed : {false, true}) {
        SetChangeGame(changed);
        for (const auto& [type, enemies, changedEnemies] : cases) {
            ASSERT_TRUE(fight.SetUpBattle(type));
            EXPECT_EQ(Lineup(fight.Defenders()), changed ? changedEnemies : enemies);
        }
    }
}

TEST_F(SetUps, TheFairylandEncouragesTheOwnTeamAndSkipsAnUndescribedOpponent) {
    PutGlobals({{22004, 1000}});
    game->CurrentFightTypeEnum = FAIRYLAND;
    // Two encouragements of 1000 each add 20 %, to the own team only: the attack rises from 500 to
    // 600.
    game->guwuCounts->guwucount = 2;
    Team().list[0]->set_exattrs(1, 100'000'001);
    const auto opponent = Hold(protobuf::PBFightRole());
    opponent->set_hid(hero);
    opponent->set_pos(4);
    *opponent->mutable_attrs() = Team().list[0]->attrs();
    *opponent->mutable_exattrs() = Team().list[0]->exattrs();
    // The lead is listed without a role to describe it, so it is logged and left off the field,
    // yet it keeps its key in the damage table and the hero keeps slot 1.
    game->fairylandInfo->oppo.Set(
        1, Hold(FairylandOppoInfo{.roleList = {opponent}, .heros = {lead, hero}, .spells = {3}}));

    LogCapture log;
    ASSERT_TRUE(fight.SetUpBattle(FAIRYLAND));
    EXPECT_THAT(log.errors, ElementsAre("查找英雄信息错误！ id:20001"));
    EXPECT_EQ(Lineup(fight.Defenders()), "1:20150@10");
    EXPECT_THAT(fight.EnemyDamDic().Keys(), ElementsAre(lead, hero));
    EXPECT_THAT(fight.Defenders().skillList, ElementsAre(3));
    FightRole& own = *fight.Attackers().team[0];
    EXPECT_TRUE(own.battle.IsPk());
    // Near 120 million floats are 8 apart; 1.2 as a float is slightly too large and gives about
    // 120000004.8, which rounds up to 120000008.
    EXPECT_EQ(own.maxHP, 120'000'008) << "rounded as floats";
    EXPECT_EQ(own.GetFinalValue(FightValue::ATTACK), 600);
    EXPECT_EQ(fight.Defenders().team[1]->maxHP, 100'000'001);

    // Slots run from 0 to 5, so 6 is the first that must be refused.
    opponent->set_pos(6);
    EXPECT_FALSE(fight.SetUpBattle(FAIRYLAND));
}

TEST_F(SetUps, AFailedOneLeavesNoBattle) {
    ASSERT_TRUE(fight.SetUpBattle(NORMAL));
    LogCapture log;
    EXPECT_FALSE(fight.SetUpBattle(PVP));
    // The battle set up before is gone too, rather than left standing after the failure.
    EXPECT_EQ(Lineup(fight.Attackers()) + Lineup(fight.Defenders()), "");
    game->CurrentFightDungeonID = 999;
    EXPECT_FALSE(fight.SetUpBattle(NORMAL));
    EXPECT_FALSE(fight.SetUpReplay(PVP));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("type 4"), HasSubstr("Database.game.CurrentFightDungeonID == null"),
                                        HasSubstr("no wave")));
}

TEST_F(SetUps, ListedCombatantsFightInATestScene) {
    TestBattleSettings& settings = GameManager::Instance();
    // Replaces all the settings at once, so those not named here return to their defaults.
    settings = {.ShowType = GameSceneType::CeHua,
                .Attacks = {{.id = hero, .pos = 3}, {.id = 0}},
                .Defenders1 = {{.id = monster, .pos = 2}, {.id = 5}},
                .AFormation = {4},
                .isHeroHealth = true,
                .HelpFight = true,
                .turn = 1,
                .TihuanTeam = {{.id = lead, .pos = 3}, {.id = lead, .pos = 4}},
                .posIndex = {0}};
    LogCapture log;
    ASSERT_TRUE(fight.SetUpBattle(NONE));
    EXPECT_THAT(log.errors, ElementsAre("英雄表和数据表中都没有 ID 为 5 的角色"));
    EXPECT_EQ(Lineup(fight.Defenders()), "0:5@6 2:120000@8");
    EXPECT_THAT(fight.Attackers().skillList, ElementsAre(4));
    const FightRole& role = *fight.Attackers().team[3];
    EXPECT_EQ(std::tuple(role.maxHP, role.initRange, role.norAtkID), std::tuple(90000, 65, 31));

    fight.Start();
    while (fight.Round() == 1) fight.GetNormailFightRecordRound();
    EXPECT_EQ(Lineup(fight.Attackers()), "3:20001@3");
}

TEST_F(SetUps, TheOpeningBattleDrawsItsEnemiesFromTheMonsters) {
    GameManager::Instance().AutoCreateHero = true;
    // These 23 rows and the fixture's own monster make 24, one short of what the set-up needs.
    for (int i = 1; i < 24; ++i) PutRow(ConfigMonster{.id = monster + i, .attrID = 1});
    {
        LogCapture log;
        EXPECT_FALSE(fight.SetUpBattle(CREATEPLAYER)) << "24 are too few";
    }
    PutRow(ConfigMonster{.id = monster + 24, .attrID = 1});
    // Seeded only now, so that the count of draws below starts with the set-up that succeeds.
    fight.Random().SetSeed(42);
    ASSERT_TRUE(fight.SetUpBattle(CREATEPLAYER));
    EXPECT_EQ(DrawCount(fight.Attackers().formationRole->battle, 42), 24);
    for (const FightRole* role : fight.Attackers().team) EXPECT_EQ(role->roleID, lead);
    // The monster with the lowest id is not among those drawn.
    for (const FightRole* role : fight.Defenders().team) EXPECT_GT(role->roleID, monster);
}

}  // namespace
}  // namespace lantern
