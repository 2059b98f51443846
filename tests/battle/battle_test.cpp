/*
 * Plays battles from fixed setups and seeds, and compares the records, results and totals they
 * leave. By hand, Start comes first, then Step repeats until CheckEnd answers, with NextWave
 * between waves; PlayOut does all of that itself. Records are compared as text, where an entry has
 * its kind, the position it concerns and its numbers, for HP and rage the change and then the new
 * value. Positions 100 and 101 stand for the two teams, whose rage is the energy that team skills
 * cost.
 */
#include "battle/play_out.h"
#include "support/base/errors.h"
#include "support/battle/battles.h"

namespace lantern {
namespace {

using testing::ElementsAre;

// The attack is stored by a member initializer, which runs before the constructor's body, so
// PutBattleGlobals must leave stored skills in place.
struct BattleTest : testing::Test {
    BattleTest() { PutBattleGlobals(); }

    RoleSheet Striker(int position, int hp = 10000) {
        RoleSheet role = Fighter(position);
        role.SetValue(FightValue::HEALTH, hp);
        role.norAtkID = attack;
        return role;
    }
    // Takes only the defending side that Field builds, so the monster needs a position on that
    // side, such as 6.
    static TeamSetup Wave(const RoleSheet& monster) { return Field({monster}).defenders; }
    // The skill takes a single HP from its target, which keeps its entries easy to tell from
    // ordinary attacks.
    static int PutTeamSkill(int cost, int cooldown) {
        const auto hit = Event(EffectType::CHANGE_VALUE, {1, -1});
        return PutSkill({.type = 7, .energyCost = cost, .coldDown = cooldown},
                        {Group(AtkTarget::ENEMY, AtkTargetType::TARGET, {hit})});
    }

    const int attack = PutNormalAttack();
};

TEST_F(BattleTest, ADuelRunsStepByStep) {
    RoleSheet monster = Striker(6, 1500);
    monster.SetValue(FightValue::PHYSIC_DEFENCE, 200);
    const BattleSetup duel = Field({Striker(0), monster});
    Battle battle(duel, SyncRandom(42));
    battle.Start();
    std::vector<std::string> steps;
    std::vector<GuideCue> cues;
    while (battle.CheckEnd() == FightResult::NONE) {
        const BattleStep step = battle.Step();
        steps.push_back(Shown(*step.record));
        if (step.cue != GuideCue::None) cues.push_back(step.cue);
    }

    // The hero's 1000 less a defence of 200 takes 800 from 1500 HP, leaving 700, and the second
    // hit ends the duel. Team energy grows by 1 for the action and 3 for the attack, and the
    // attacked team gets 5.
    EXPECT_THAT(steps, ElementsAre("RAGE_CHANGE@100 1 1; ATK@0 1 [6]; RAGE_CHANGE@100 3 4; RAGE_CHANGE@101 5 5; "
                                   "HP_CHANGE@6 -800 700; RAGE_CHANGE@0 25 25",
                                   "RAGE_CHANGE@101 1 6; ATK@6 1 [0]; RAGE_CHANGE@101 3 9; RAGE_CHANGE@100 5 9; "
                                   "HP_CHANGE@0 -1000 9000; RAGE_CHANGE@6 25 25",
                                   "", "", "", "ROUND_CHANGE@0 2", "",
                                   "RAGE_CHANGE@100 1 10; ATK@0 1 [6]; RAGE_CHANGE@100 3 13; RAGE_CHANGE@101 5 14; "
                                   "HP_CHANGE@6 -800 0; RAGE_CHANGE@0 25 50"));
    EXPECT_EQ(battle.CheckEnd(), FightResult::WIN);
    // Damage is counted in full, beyond the HP that was left: 2 * 800 against 1500 HP. The key is
    // a role's ID, not its position.
    EXPECT_EQ(battle.DamDic().At(500), 1600);
    EXPECT_EQ(battle.EnemyDamDic().At(506), 1000);
    EXPECT_EQ(battle.Round(), 2);
    EXPECT_EQ(battle.FailCount(), 0);
    // The next number shows how many draws the duel used. A draw added or dropped anywhere in it
    // changes this value.
    EXPECT_EQ(battle.random.NextInt(10000), 5276);
    EXPECT_THAT(cues, ElementsAre(GuideCue::SecondRoundOfFirstWave));

    // The same setup and seed must give the same duel again, now through PlayOut.
    Battle again(duel, SyncRandom(42));
    const PlayedBattle played = PlayOut(again);
    ASSERT_EQ(played.turns.Count(), 1);
    // Of the eight steps above, four left an empty record, and PlayOut keeps the other four.
    EXPECT_EQ(played.turns[0]->rounds.Count(), 4);
    EXPECT_TRUE(again.SkillUses().empty());
}

TEST_F(BattleTest, EndRules) {
    RoleSheet bomb = Striker(6, 1);
    // When the bomb dies, its passive hits all of its enemies, so the last hero falls within the
    // same step.
    bomb.passiveList = {PutSkill({.condition = static_cast<int>(UseTime::SELF_DIE)},
                                 {Group(AtkTarget::ENEMY, AtkTargetType::ALL, {Hit()})})};
    // A wiped-out enemy counts as a win even if no hero is left. In "beaten" the monster kills one
    // hero a round, hence round 2 and two losses. The last pair has no attacks, so the battle
    // fails as the round moves on to 21.
    const struct {
        const char* name;
        std::vector<RoleSheet> roles;
        FightResult result;
        int round, failCount;
    } cases[] = {
        {"both sides wiped out", {Striker(0, 1), bomb}, FightResult::WIN, 1, 1},
        {"beaten", {Striker(0, 1), Striker(3, 1), Striker(6)}, FightResult::FAIL, 2, 2},
        {"out of rounds", {Fighter(0), Fighter(6)}, FightResult::FAIL, 21, 0},
    };
    for (const auto& [name, roles, result, round, failCount] : cases) {
        Battle battle(Field(roles), SyncRandom(1));
        EXPECT_EQ(PlayOut(battle).result, result) << name;
        EXPECT_EQ(battle.Round(), round) << name;
        EXPECT_EQ(battle.FailCount(), failCount) << name;
    }
}

TEST_F(BattleTest, ThreeWavesCarryHpAndEnergyButResetTheRest) {
    RoleSheet hero = Striker(0);
    hero.initRange = 10;
    // Raises the hero's attack from 1000 to 2000, so each wave of 4000 HP takes two hits and the
    // monster strikes back once, for 3000.
    const int bonus = PutBuff({{BuffEffectType::CHANGE_VALUE, {0, 203, 1000}}});
    hero.passiveList = {PutPassive(UseTime::BATTLE_START, Event(EffectType::ADD_BUFF, {fullRate, bonus}))};
    RoleSheet monster = Striker(6, 4000);
    monster.SetValue(FightValue::ATTACK, 3000);
    BattleSetup setup = Field({hero, monster});
    // Field's own defenders are the first wave, and these two follow.
    setup.defenderList = {Wave(monster), Wave(monster)};
    Battle battle(setup, SyncRandom(1));

    battle.Start();
    std::vector<std::string> changes;
    FightResult result;
    while ((result = battle.CheckEnd()) != FightResult::WIN) {
        // Stops the test at a defeat, which would otherwise go on to NextWave.
        ASSERT_NE(result, FightResult::FAIL);
        if (result == FightResult::NONE) {
            battle.Step();
            continue;
        }
        // The wave holds the values the fight ended with, and rested holds those the hero goes on
        // with.
        const auto [wave, rested] = battle.NextWave();
        changes.push_back(fmt::format("hp {} to {}, rage {} to {}, energy {} and {}, {}", wave->attacker[0]->initHP,
                                      *rested.at(0).hp, wave->attacker[0]->initRage, rested.at(0).rage,
                                      wave->attacker[1]->initRage, wave->defender[1]->initRage, TakeEntries(battle)));
    }
    // HP gains 1000 between waves, and rage falls back to initRange. The team's 13 energy per
    // wave, 2 * (1 + 3) + 5, is carried over, while the new defenders start at 0. The buff is
    // added afresh each time.
    EXPECT_THAT(changes, ElementsAre("hp 7000 to 8000, rage 50 to 10, energy 13 and 0, ADD_BUFF@0 1",
                                     "hp 5000 to 6000, rage 60 to 10, energy 26 and 0, ADD_BUFF@0 1"));
    EXPECT_EQ(battle.Turn(), 3);
    // Three waves of two hits at 2000 make 12000. A bonus kept from an earlier wave would give
    // more.
    EXPECT_EQ(battle.DamDic().At(500), 12000) << "the bonus must not pile up";

    setup.type = FightType::TOWER;
    Battle tower(setup, SyncRandom(1));
    PlayOut(tower);
    // Three blows of 3000 from 10000 HP, with no rest between the waves.
    EXPECT_EQ(RoleAt(tower, 0).curHP, 1000) << "the tower does not heal";
}

TEST_F(BattleTest, TeamSkillsAreTriedInOrderAndSavedUpFor) {
    const int slow = PutTeamSkill(1, 2), dear = PutTeamSkill(500, 0), cheap = PutTeamSkill(0, 0);
    BattleSetup setup = Field({Fighter(0), Fighter(6), Fighter(7)});
    setup.roundLimit = 3;
    // The 0 is an empty place in the list and must be passed over.
    setup.attackers.skillList = {0, slow, dear, cheap};
    Battle battle(setup, SyncRandom(1));
    const auto steps = PlayOut(battle).turns[0]->rounds;

    // The free skill is not used even in round 2, while slow cools down: dear stands before it and
    // waits for 500 energy.
    EXPECT_THAT(battle.SkillUses(), ElementsAre(UseSkillInfo{slow, 1, 1, 2}, UseSkillInfo{slow, 1, 3, 0}));
    // The aim has moved on from 6 after the hero's action.
    EXPECT_EQ(Shown(*steps[2]), "HP_CHANGE@7 -1 9999; CD_CHANGE@100 2 2; RAGE_CHANGE@100 -1 0");
    // The cooldown already falls at the end of the round of the cast, from 2 to 1, so the skill is
    // ready again in round 3.
    EXPECT_EQ(Shown(*steps[4]), "CD_CHANGE@100 2 1; ROUND_CHANGE@0 2");
}

TEST_F(BattleTest, ARequestedTeamSkillWaitsUntilItCanBeCast) {
    const int skill = PutTeamSkill(3, 9), foreign = PutTeamSkill(0, 0);
    BattleSetup setup = Field({Fighter(0), Fighter(6)});
    setup.attackers.skillList = {skill};
    Battle battle(setup, SyncRandom(1));
    battle.Start();
    FightTeam& own = battle.Attackers();
    own.autoUseSkill = false;

    // Refused because the skill is not in the team's list. The next request is refused for want of
    // energy.
    EXPECT_FALSE(own.AddUseFormation(foreign));
    EXPECT_FALSE(own.AddUseFormation(skill));
    own.formationRole->rage = 3;
    EXPECT_TRUE(own.AddUseFormation(skill));
    // The request was accepted with enough energy, and now has to outlast the loss of it.
    own.formationRole->rage = 0;
    while (battle.Round() < 5) battle.Step();
    // The hero's action earns 1 energy a round, so the cost of 3 is met in round 3.
    EXPECT_THAT(battle.SkillUses(), ElementsAre(UseSkillInfo{skill, 1, 3, 2}));
    own.formationRole->rage = 3;
    EXPECT_FALSE(own.AddUseFormation(skill)) << "it is cooling down";
}

TEST_F(BattleTest, ABlockEarnsOneCounterAttackAndALostTurnEarnsRage) {
    auto blockable = Hit();
    blockable.block = 1;
    std::vector roles{Fighter(0), Fighter(6)};
    for (RoleSheet& role : roles) {
        // The first role stores the attack and the second reuses it, so the hero has to come first
        // in the list.
        role.norAtkID = role.isMine ? PutNormalAttack(blockable) : roles[0].norAtkID;
        role.SetValue(FightValue::BLOCK, fullRate);
    }
    Battle battle(Field(roles), SyncRandom(42));
    battle.Start();
    battle.Step();
    // The monster blocks and strikes back. The hero blocks that too, but a counterattack earns no
    // further one, or the exchange would not stop.
    EXPECT_EQ(TakeEntries(battle),
              "ATK@0 2 [6]; ATKSTATE@6 BLOCK; HP_CHANGE@6 -1000 9000; RAGE_CHANGE@0 25 25; "
              "ATK@6 2 [0]; ATKSTATE@0 BLOCK; HP_CHANGE@0 -1000 9000; RAGE_CHANGE@6 25 25");

    RoleAt(battle, 6).statusBuffer.Add(PutBuff({{BuffEffectType::STUN}}, {.time = 1}), RoleAt(battle, 0));
    // The stunned monster gets 15 rage in place of its attack, and the buff runs out with that
    // turn.
    EXPECT_EQ(Shown(*battle.Step().record), "RAGE_CHANGE@6 15 40; DEL_BUFF@6 1");
}

TEST_F(BattleTest, HeroesAreReplacedAsTheirRoundBegins) {
    BattleSetup setup = Field({Fighter(0), Fighter(6)});
    RoleSheet helper = Striker(0);
    helper.roleID = 77;
    helper.rage = 65;
    setup.replacement = {.turn = 1, .round = 2, .heroes = {helper}};
    Battle battle(setup, SyncRandom(1));
    const auto played = PlayOut(battle);
    // The change comes before anyone acts in round 2, and the helper enters with his own rage of
    // 65, written as a change of 0.
    EXPECT_EQ(Shown(*played.turns[0]->rounds[2]), "ROUND_CHANGE@0 2; CHANGEROLE@0 77 1; RAGE_CHANGE@0 0 65");
    // The first hero has no attack, so all of the monster's 10000 HP falls to the helper, under
    // his role ID.
    EXPECT_EQ(battle.DamDic().At(77), 10000);
}

TEST_F(BattleTest, FaultyDataIsAnErrorAndNeverACrashOrAHang) {
    const auto playWith = [&](int passive) {
        RoleSheet hero = Striker(0);
        hero.passiveList = {passive};
        Battle battle(Field({hero, Fighter(6)}), SyncRandom(1));
        PlayOut(battle);
    };
    const auto cure = Event(EffectType::CURE, {1, 1});
    EXPECT_ERROR(playWith(PutPassive(UseTime::ROUND_START, Event(EffectType::CHANGE_VALUE, {42, 1}))), "attribute 42");
    EXPECT_ERROR(playWith(PutPassive(UseTime::ROUND_START, Event(EffectType::CURE, {1}))), "");
    // Every attack grants another one, so the action itself has to notice that it does not end.
    EXPECT_ERROR(playWith(PutPassive(UseTime::USE_ATK, Event(EffectType::CONTAC, {}))), "does not end");

    RoleSheet healer = Fighter(0);
    // The cure at the start of the round sets off the cure on being healed, which sets itself off
    // again. Start already fires the first moment, so the error comes from there.
    healer.passiveList = {PutPassive(UseTime::ROUND_START, cure), PutPassive(UseTime::BECURE, cure)};
    EXPECT_ERROR(Battle(Field({healer}), SyncRandom(1)).Start(), "without end");
    // A position beyond the field is refused when the battle is built, before Start.
    EXPECT_ERROR(Battle(Field({Fighter(12)}), SyncRandom(1)), "no position");
}

}  // namespace
}  // namespace lantern
