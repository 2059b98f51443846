/*
 * Checks how a skill picks its targets and when an event's condition holds. The two table tests
 * build a small battle with a fixed seed, call the rule directly and also compare the number of
 * draws taken from the battle's random, because one draw too many would shift the rolls that
 * follow. Positions 0 to 5 belong to the attackers and 6 to 11 to the defenders. Expected
 * positions are listed in picking order.
 */
#include "battle/targets.h"

#include "battle/conditions.h"
#include "support/battle/battles.h"

namespace lantern {
namespace {

using Positions = std::vector<int>;

Positions PositionsOf(const Targets& targets) {
    Positions positions;
    for (const FightRole* role : targets) positions.push_back(role->position);
    return positions;
}

/// The caster stands at 1, in the middle lane, with a team-mate at 2.
BattleSetup FullField() {
    BattleSetup setup = Field({Fighter(1), Fighter(2)});
    // Index n describes the enemy at 6 + n. Equal values settle ties: 7 and 9 both have 900 life,
    // and LIFE_HIGH expects 7 first. By share of maximum life 8 leads with 200 of 200, then 9 with
    // 900 of 1000.
    const int hp[] = {500, 900, 200, 900, 100, 400}, maxHP[] = {1000, 9000, 200, 1000, 200, 4000};
    const int attack[] = {3, 9, 9, 1, 5, 7}, rage[] = {50, 0, 70, 20, 70, 0};
    for (int slot = 0; slot < slotCount; ++slot) {
        RoleSheet& enemy = setup.defenders.team[slot].emplace(Fighter(slotCount + slot));
        enemy.curHP = hp[slot];
        enemy.maxHP = maxHP[slot];
        enemy.rage = rage[slot];
        enemy.SetValue(FightValue::ATTACK, attack[slot]);
    }
    return setup;
}

TEST(Targets, EveryKindPicksInItsOrder) {
    using enum AtkTargetType;
    // `reference` becomes the caster's atkRole, from which the kinds between TARGET_CROSSBORDER
    // and TARGET work. With the caster in the middle lane SINGLE starts at 7, and once 6, 7 and 8
    // are dead it goes on to 10. A count above the number of living enemies gives them all, as 9
    // does for LIFE_LOW.
    const struct {
        AtkTargetType kind;
        Positions expected;
        Positions dead;
        int count = 0;
        int reference = 10;
    } cases[] = {
        {INHERIT, {}},
        {EVEVNT_TARGET, {}},
        {PUBLIC_TARGET, {}},
        {SELF, {1}},
        {ALL, {6, 7, 9, 10, 11}, {8}},
        {SINGLE, {7}},
        {SINGLE, {6}, {7, 8, 9, 11}},
        {SINGLE, {10}, {6, 7, 8}},
        {SINGLE, {9}, {6, 7, 8, 10}},
        {SINGLE, {}, {6, 7, 8, 9, 10, 11}},
        {SINGLEBACK, {10}},
        {SINGLEBACK, {11}, {9, 10}},
        {SINGLEBACK, {7}, {9, 10, 11}},
        {LINE, {6, 8}, {7}},
        {LINE, {9, 10, 11}, {6, 7, 8}},
        {LINEBACK, {9, 10, 11}},
        {LINEBACK, {6, 7, 8}, {9, 10, 11}},
        {ROW, {7, 10}},
        {ROW, {6, 9}, {7}},
        {ROW, {8}, {6, 7, 11}},
        {ROW, {10}, {6, 7, 8}},
        {TARGET_CROSSBORDER, {10, 9, 11, 7}},
        {TARGET_CROSSBORDER, {8, 11}, {7}, 0, 8},
        {TARGET_CROSSBORDER, {}, {10}},
        {TARGET_LINEBORDER, {9, 10}, {}, 0, 9},
        {TARGET_ROW, {10, 7}},
        {ATKROLE, {10}},
        {TARGET, {2}, {}, 0, 2},
        {RANDOM, {6, 7}, {11}, 2},  // draws 0 of 5 and 0 of 4
        {RANDOM, {6, 7, 8, 9, 10}, {11}, 5},
        {RANDOM, {}, {}, 0},
        {ATK_HIGH, {7, 8, 11}, {}, 3},
        {LIFE_HIGH, {7, 9}, {}, 2},
        {LIFE_LOW, {10, 8, 11, 6, 7, 9}, {}, 9},
        {LIFE_LOW, {}, {}, -1},
        {LIFE_HIGHPER, {8, 9, 6, 10}, {}, 4},
        {LIFE_LOWPER, {7, 11, 6}, {}, 3},
        {RAGE_HIGH, {8, 10}, {}, 2},
        {RAGE_LOW, {7, 11, 9}, {}, 3},
    };
    for (const auto& test : cases) {
        Battle battle(FullField(), SyncRandom(42));
        FightRole& caster = RoleAt(battle, 1);
        caster.atkRole = &RoleAt(battle, test.reference);
        for (const int position : test.dead) RoleAt(battle, position).curHP = 0;
        SCOPED_TRACE(fmt::format("case {}", &test - cases));
        EXPECT_EQ(PositionsOf(FindTargetByKind(caster, AtkTarget::ENEMY, test.kind, test.count)), test.expected);
        // Choosing two of five takes two draws; taking five of five, or none, needs no draw.
        EXPECT_EQ(DrawCount(battle, 42), test.kind == RANDOM && test.count == 2 ? 2 : 0);
    }
}

TEST(Targets, HidingWorksOnEnemiesOnlyAndTheLowestRageIsNeverTheCaster) {
    Battle battle(Field({Fighter(1), Fighter(2), Fighter(6)}), SyncRandom(1));
    FightRole& caster = RoleAt(battle, 1);
    const auto find = [&](AtkTarget side, AtkTargetType kind) {
        return PositionsOf(FindTargetByKind(caster, side, kind, 6));
    };
    const int hide = PutBuff({{BuffEffectType::HIDE}});
    for (const int position : {2, 6}) RoleAt(battle, position).statusBuffer.Add(hide, caster);

    EXPECT_EQ(find(AtkTarget::ENEMY, AtkTargetType::ALL), Positions{});
    // The team-mate is hidden too and is still found. The caster is missing although a count of 6
    // has room for it.
    EXPECT_EQ(find(AtkTarget::SELF, AtkTargetType::RAGE_LOW), Positions{2});
    EXPECT_EQ(GetRandRole(caster)->position, 2);
    caster.statusBuffer.Add(PutBuff({{BuffEffectType::NOHIDE}}), caster);
    EXPECT_EQ(find(AtkTarget{5}, AtkTargetType::ALL), Positions{6});
}

TEST(Conditions, EveryCodeHoldsUpToItsBoundary) {
    using enum EventGoOnType;
    Battle battle(Field({Fighter(0), Fighter(6)}), SyncRandom(42));
    FightRole& caster = RoleAt(battle, 0);
    FightRole& target = RoleAt(battle, 6);
    target.curHP = 4000;
    target.level = 30;
    target.SetValue(FightValue::STUN_RESIST, 500);
    // `twice` gets two layers below; `spent` has one use, which OnTrigger takes, so its count
    // falls to 0.
    const int twice = PutBuff({{BuffEffectType::NOHIT}}), spent = PutBuff({{BuffEffectType::NODAM, {1}}});
    const int debuff = PutBuff({}, {.type = 1}), never = PutBuff({});
    for (FightRole* role : {&caster, &target}) {
        for (const int buff : {twice, twice, spent}) role->statusBuffer.Add(buff, caster);
        role->statusBuffer.OnTrigger(BuffEffectType::NODAM);
        // Removing a buff that was not there must leave no count behind: `spent` passes
        // SAME_BUFF_NUM at 0, but `never` fails it.
        role->statusBuffer.RemoveBuff(never);
    }
    target.statusBuffer.Add(debuff, caster);

    using Params = std::vector<List<int>>;
    // Buff totals count kinds and not layers: the target has `twice` in two layers and `debuff`,
    // so ALL_BUFF_NUM holds at 2 and fails at 3. For CHECK_RESIST the target's 500 comes off the
    // chance: 1631 leaves 1131, and the draw of 1130 is below it; 3263 leaves 2763, and the draw
    // of 2763 is not. These numbers tie the checks to their order.
    const struct {
        EventGoOnType code;
        Params holding, failing;
    } cases[] = {
        {ALWAYS, {{}}, {}},
        {LIFE_HIGH, {{4000}}, {{4001}}},
        {LIFE_LOW, {{4000}}, {{3999}}},
        {BUFF, {{1}, {2}}, {{3}, {-7}}},
        {ALL_BUFF_NUM, {{2}}, {{3}}},
        {BUFF_NUM, {{1}}, {{2}}},
        {DEBUFF_NUM, {{1}}, {{2}}},
        {SAME_BUFF_NUM, {{twice, 2}, {spent, 0}}, {{twice, 3}, {never, 0}}},
        {BEFORE_EVENT_RESULT, {{2}}, {{1}, {0}}},
        {BEFORE_ATK_RESULT, {{3}, {6}}, {{0}, {1}, {2}, {4}, {5}}},
        {TARGET_LEVEL, {{30}}, {{31}}},
        {SAME_BUFF_LOW_NUM, {{twice, 2}}, {{twice, 1}, {spent, 1}}},
        {CHECK_RESIST, {{4, 1631}}, {{7, 10000}, {4, 3263}}},  // draws 1130 and 2763
        {HAVE_BUFF_ATK, {{twice}}, {{spent}, {debuff}}},
        {TURN_NUM, {{1}}, {{0}}},
        {TURN_OVER_NUM, {{1}}, {{2}}},
        {MY_SAME_BUFF_HIGH_NUM, {{twice, 2}}, {{twice, 3}, {debuff, 0}}},
        {MY_SAME_BUFF_LOW_NUM, {{twice, 2}, {spent, 0}}, {{twice, 1}, {never, 5}}},
        {TARGET_ENEMY, {{}}, {}},
        {TARGET_SELF, {}, {{}}},
        {EventGoOnType{20}, {}, {{}}},
    };
    const ChainState before{.succeeded = false, .result = AtkResult{.critical = true}};
    for (const auto& test : cases) {
        const auto holds = [&](const List<int>& params) {
            ConfigSkillEvent row{.condition = {0, static_cast<int>(test.code)}, .condParam = {0, 0}};
            // The code sits at index 1 and its parameters begin at index 2, so {4, 1631} becomes
            // {0, 0, 4, 1631}.
            row.condParam.AddRange(params);
            return CheckSccess({caster, target, {}, row}, before);
        };
        for (const auto& params : test.holding) EXPECT_TRUE(holds(params)) << static_cast<int>(test.code);
        for (const auto& params : test.failing) EXPECT_FALSE(holds(params)) << static_cast<int>(test.code);
    }
    // CHECK_RESIST with 7 fails without a draw, so its three checks use two.
    EXPECT_EQ(DrawCount(battle, 42), 2);
}

}  // namespace
}  // namespace lantern
