/*
 * Plays single skill events between two fighters and checks both the entries they record and the
 * number of random draws they take. Four of the tests are tables of cases for Check, which builds
 * a seeded battle for each case, gives the sides their values and buffs, applies one event and
 * compares the outcome. The rolls come from the seed in a fixed order, so a draw added or dropped
 * anywhere changes what the later draws decide. The last test instead runs three events through
 * one battle, so hp and draws carry over from one to the next.
 */
#include "battle/effects.h"

#include "config/rows/attribute.h"
#include "support/battle/battles.h"
#include "support/config/tables.h"

namespace lantern {
namespace {

using Kind = BuffEffectType;
using Value = FightValue;

// What a fighter gets on top of its defaults; an empty Side leaves it as Check made it.
struct Side {
    std::vector<std::pair<FightValue, int>> values;
    std::vector<BuffEffect> buffs;  ///< a buff each
};

/// The caster has 8000 of 10000 hp, the target 6000 of 20000. The rolls are 1130, 2763, 1248, 8884.
struct Case {
    const char* name;
    ConfigSkillEvent event;
    Side caster, target;
    const char* entries;
    // Checked even when nothing is recorded, because an extra draw would shift the rolls of
    // whatever follows in a battle.
    int draws;
};

// Changes its own copy of the event, so one base event can serve several cases.
ConfigSkillEvent Rolling(ConfigSkillEvent event, int dodge, int critical, int block) {
    event.canDodge = dodge;
    event.canCritical = critical;
    event.block = block;
    return event;
}

void Equip(FightRole& role, const Side& side) {
    for (const auto& [id, value] : side.values) role.SetValue(id, value);
    // Buff ids count up in the order of these calls, caster first, so DEL_BUFF@6 2 names the
    // target's second effect when the caster has none.
    for (const BuffEffect& effect : side.buffs) role.statusBuffer.Add(PutBuff({effect}), role);
}

void Check(const std::vector<Case>& cases) {
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Restarts the buff ids at 1 for each case; otherwise they would run on and miss the ids
        // written in the entries.
        SingletonScope freshTables;
        PutBattleGlobals();
        Battle battle(Field({Fighter(0), Fighter(6)}), SyncRandom(42));
        FightRole& caster = RoleAt(battle, 0);
        FightRole& target = RoleAt(battle, 6);
        caster.curHP = 8000;
        target.curHP = 6000;
        target.maxHP = 20000;
        Equip(caster, test.caster);
        Equip(target, test.target);
        // Drops what equipping recorded, so that only the event's own entries are compared.
        TakeEntries(battle);

        // Type 1 and groupAtk 1 are what the NOCONTROL_TYPE and NODAM_GROUPATK cases respond to.
        SetEventEffect({caster, target, ConfigSkill{.type = 1, .groupAtk = 1}, test.event});
        EXPECT_EQ(TakeEntries(battle), test.entries);
        // The seed has to be the one the battle was built with, as the draws are counted from it.
        EXPECT_EQ(DrawCount(battle, 42), test.draws);
    }
}

// clang-format off
TEST(Damage, FollowsTheFormula) {
    // A roll succeeds only below its chance. CRITICAL 1230 less a resistance of 100 leaves 1130,
    // which the first roll of 1130 just fails; the block case uses the same numbers.
    const auto critical = Rolling(Hit(), 0, 1, 0), blockable = Rolling(Hit(), 0, 0, 1);
    // Magic adds the first roll to the lower bound, 5000 + 1130, giving (1000 - 100) * 0.613 =
    // 551. The floor is a tenth of the attack. A blocked hit takes five draws when all three
    // checks are on: dodge, critical, block, counter and damage range. PK_DAMAGE_INCREASE has no
    // effect there, since this battle is not a PK one.
    Check({
        {"magic meets its own defence", Event(EffectType::MAGIC, {5000, 14999}), {},
         {{{Value::PHYSIC_DEFENCE, 900}, {Value::MAGIC_DEFENCE, 100}}}, "HP_CHANGE@6 -551 5449", 1},
        {"the floor", Hit(), {}, {{{Value::PHYSIC_DEFENCE, 5000}}}, "HP_CHANGE@6 -100 5900", 1},
        {"rates and additions", Hit(), {{{Value{103}, 15000}, {Value{203}, 200}}}, {}, "HP_CHANGE@6 -1700 4300", 1},
        // 1000 * 1.8 - 333 = 1467; * 1.0777 = 1580; * 1.1111 = 1755; * 0.6667 = 1170; + 7
        {"every factor rounds", Rolling(Hit(), 1, 1, 1),
         {{{Value::MISS, 1131}, {Value::CRITICAL, 2764}, {Value::CRITICAL_DAMAGE, 3500}, {Value::SKILL_DAMAGE, 777},
           {Value::DAMAGE_INCREASE, 1333}, {Value::DIRECT_DAMAGE, 7}, {Value::PK_DAMAGE_INCREASE, 5000}}},
         {{{Value::PHYSIC_DEFENCE, 333}, {Value::CRITICAL_DAMAGE_DOWN, 500}, {Value::DAMAGE_REDUCE, 222},
           {Value::BLOCK, 1249}, {Value::BLOCK_DAMAGE_DOWN, 3333}}},
         "ATKSTATE@6 BLOCK; HP_CRICHANGE@6 -1177 4823", 5},
        {"a resisted critical", critical, {{{Value::CRITICAL, 1230}}}, {{{Value::CRITICAL_RESIST, 100}}},
         "HP_CHANGE@6 -1000 5000", 2},
        {"a resisted block", blockable, {{{Value::BLOCK_RESIST, 100}}}, {{{Value::BLOCK, 1230}}},
         "HP_CHANGE@6 -1000 5000", 2},
        {"NOCRITICAL keeps the factor", critical, {{{Value::CRITICAL, 5000}}, {{Kind::NOCRITICAL}}}, {},
         "HP_CHANGE@6 -1600 4400", 2},
        {"NOBLOCK keeps the factor but earns no counter", blockable, {},
         {{{Value::BLOCK, 5000}, {Value::BLOCK_DAMAGE_DOWN, 4000}}, {{Kind::NOBLOCK}}},
         "ATKSTATE@6 BLOCK; HP_CHANGE@6 -600 5400", 2},
        {"nor does the frozen blocker", blockable, {}, {{{Value::BLOCK, 5000}}, {{Kind::FROZE}}},
         "ATKSTATE@6 BLOCK; HP_CHANGE@6 -1000 5000", 2},
    });
}

TEST(Damage, MeetsTheBuffsOfBothSides) {
    const auto dodgeable = Rolling(Hit(), 1, 0, 0);
    // MISS 1630 - DODGE 500 = 1130 is not above the roll, so the hit misses. The first shield
    // takes 1 % of 20000 plus 100, the second 500, leaving 200 of 1000. HPVALUE includes its
    // threshold: at 80 % hp, 8000 applies and 7999 does not. RELIVE restores 20 % of 20000, which
    // CUREDOWN cuts from 4000 to 3000.
    Check({
        {"a dodge", dodgeable, {{{Value::MISS, 1630}}}, {{{Value::DODGE, 500}}}, "ATKSTATE@6 MISS", 1},
        {"NODODGE", dodgeable, {}, {{}, {{Kind::NODODGE}}}, "HP_CHANGE@6 -1000 5000", 2},
        {"NOHIT beats NODODGE", Hit(), {{}, {{Kind::NOHIT}}}, {{}, {{Kind::NODODGE}}}, "ATKSTATE@6 MISS", 0},
        {"MUSTHIT beats NOHIT", dodgeable, {{}, {{Kind::NOHIT}, {Kind::MUSTHIT}}}, {}, "HP_CHANGE@6 -1000 5000", 2},
        {"NODAM_GROUPATK", Hit(), {}, {{}, {{Kind::NODAM_GROUPATK}}}, "", 0},
        {"NOCONTROL_TYPE of the skill", Hit(), {}, {{}, {{Kind::NOCONTROL_TYPE, {1, 1}}}},
         "ATKSTATE@6 NOCONTROL_TYPE; DEL_BUFF@6 1", 0},
        {"NOCONTROL_TYPE of another", Hit(), {}, {{}, {{Kind::NOCONTROL_TYPE, {2, 1}}}}, "", 0},
        {"NODAM", Hit(), {}, {{}, {{Kind::NODAM, {2}}}}, "ATKSTATE@6 NODAM", 0},
        {"shields break in turn", Hit(), {}, {{}, {{Kind::SHIELD, {100, 100}}, {Kind::SHIELD, {0, 500}}}},
         "ATKSTATE@6 SHIELD; DEL_BUFF@6 1; ATKSTATE@6 SHIELD; DEL_BUFF@6 2; HP_CHANGE@6 -200 5800", 1},
        {"an exact shield holds", Hit(), {{}, {{Kind::VAMPIRE, {5000}}}}, {{}, {{Kind::SHIELD, {0, 1000}}}},
         "ATKSTATE@6 SHIELD", 1},
        {"VAMPIRE and DAM_ADDLIFE", Hit(), {{}, {{Kind::VAMPIRE, {1000}}, {Kind::VAMPIRE, {1500}}}},
         {{}, {{Kind::DAM_ADDLIFE, {3000}}}}, "HP_CHANGE@0 250 8250; HP_CHANGE@6 -1000 5000; HP_CHANGE@6 300 5300", 1},
        {"HPVALUE", Hit(), {{}, {{Kind::HPVALUE, {8000, 3, 500}}, {Kind::HPVALUE, {7999, 3, 50}}}},
         {{}, {{Kind::HPVALUE, {9000, 5, 70}}}}, "HP_CHANGE@6 -1500 4500", 1},
        {"RELIVE", Hit(), {{{Value::ATTACK, 7000}}}, {{}, {{Kind::RELIVE, {2000, 30}}, {Kind::CUREDOWN, {2500}}}},
         "HP_CHANGE@6 -7000 0; HP_CHANGE@6 3000 3000; RAGE_CHANGE@6 30 30; DEL_BUFF@6 1", 1},
    });
}

TEST(Effects, CureAndChangeHp) {
    using enum EffectType;
    const auto cure = Event(CURE, {12000, 12000});
    // The 1.25 is the cure's 1.2 plus SKILL_DAMAGE 0.05. An entry shows the full change, then the
    // hp clamped to 0 and the maximum, hence 24000 beside 20000. In the wrapping case 1000000 *
    // 2500 overflows to -1794967296; divided by 10000 that is -179496, and subtracting it raises
    // the heal to 1179496.
    Check({
        // 1000 * 1.7 * 1.25 * 1.1 = 2337; + 13 = 2350; - 10 % = 2115; - 20 % = 1692
        {"a critical cure", Rolling(cure, 0, 1, 0),
         {{{Value::CRITICAL, 1131}, {Value::CRITICAL_DAMAGE, 2000}, {Value::SKILL_DAMAGE, 500},
           {Value::HEAL_INCREASE, 1000}, {Value::HEAL_APPEND, 13}}, {{Kind::CUREDOWN, {2000}}, {Kind::NOCRITICAL}}},
         {{{Value::HEAL_REDUCE, 1000}, {Value::CRITICAL_RESIST, 9000}}}, "HP_CRICHANGE@6 1692 7692", 2},
        {"a cure ignores the target's CUREDOWN", cure, {{{Value::ATTACK, 20000}}}, {{}, {{Kind::CUREDOWN, {5000}}}},
         "HP_CHANGE@6 24000 20000", 1},
        {"an added heal does not", Event(CHANGE_VALUE, {201, 1000}), {}, {{}, {{Kind::CUREDOWN, {2500}}}},
         "HP_CHANGE@6 750 6750", 0},
        {"and wraps in 32 bits", Event(CHANGE_VALUE, {1, 1000000}), {}, {{}, {{Kind::CUREDOWN, {2500}}}},
         "HP_CHANGE@6 1179496 20000", 0},
        {"NORAGE refuses a gain", Event(CHANGE_VALUE, {2, 0}), {}, {{}, {{Kind::NORAGE}}}, "", 0},
        {"but not a loss", Event(CHANGE_VALUE, {202, -30}), {}, {{}, {{Kind::NORAGE}}}, "RAGE_CHANGE@6 -30 0", 0},
        {"the caster's hp, past a shield", Event(ATK_LIFE_DAM, {0, 1000}), {}, {{}, {{Kind::SHIELD, {0, 999}}}},
         "HP_CHANGE@6 -800 5200", 0},
        {"the target's maximum", Event(DEF_LIFE_DAM, {1, 1000}), {}, {}, "HP_CHANGE@6 -2000 4000", 0},
        {"the target's hp, as a hit", Event(DEF_LIFE_DAM, {2, 1000}), {{{Value::DIRECT_DAMAGE, 5}}},
         {{{Value::PHYSIC_DEFENCE, 500}}}, "HP_CHANGE@6 -605 5395", 0},
        {"the caster's maximum, as a hit", Event(ATK_LIFE_DAM, {5, 1000}), {}, {}, "HP_CHANGE@6 -1000 5000", 0},
    });
}

TEST(Effects, AddAndRemoveBuffs) {
    using enum EffectType;
    // Gives the tables buffs 1 to 3. Where the caster holds them, they merely exist for the event
    // to add to the target.
    const Side three{{}, {{Kind::STUN}, {Kind::HIDE}, {Kind::STUN}}};
    // ADD_BUFF reads pairs of chance and id: 1130 fails against the roll of 1130, 0 fails, 10000
    // adds buff 2, and the trailing 10000 has no id and draws nothing. Removing by type draws for
    // the buffs to spare until the count is left, so a count of 3 needs no draw and -2 spares all
    // three.
    Check({
        {"each whole pair draws", Event(ADD_BUFF, {1130, 1, 0, 0, 10000, 2, 10000}), three, {}, "ADD_BUFF@6 2", 3},
        {"by id", Event(REMOVE_BUFF, {2}), {}, three, "DEL_BUFF@6 2", 0},
        {"by kind", Event(REMOVE_EFFECT_BUFF, {6}), {}, three, "DEL_BUFF@6 1; DEL_BUFF@6 3", 0},
        {"one by type: spares 2 of 3, then 0 of 2", Event(REMOVE_TYPE_BUFF, {0, 1}), {}, three, "DEL_BUFF@6 2", 2},
        {"all by type", Event(REMOVE_TYPE_BUFF, {0, 3}), {}, three, "DEL_BUFF@6 1; DEL_BUFF@6 2; DEL_BUFF@6 3", 0},
        {"a negative count", Event(REMOVE_TYPE_BUFF, {0, -2}), {}, three, "", 3},
        {"another type", Event(REMOVE_TYPE_BUFF, {1, 3}), {}, three, "", 0},
        {"an empty group", Event(ADD_RAND_BUFF, {1}), three, {}, "", 0},
    });
}
// clang-format on

TEST(Effects, ReadCampsClassesAndBuffGroups) {
    PutBattleGlobals();
    PutRows<ConfigClass>({{.id = 1, .dmgAdd = 1000, .cureAdd = 700}, {.id = 2, .dmgDown = 200}});
    RoleSheet striker = Fighter(0), struck = Fighter(6);
    striker.camp = striker.classes = 1;
    struck.camp = struck.classes = 2;
    striker.SetValue(Value::CAMP2_DAMAGE_INCREASE, 40);
    striker.SetValue(Value::PK_DAMAGE_INCREASE, 5000);
    struck.SetValue(Value::CAMP1_DAMAGE_REDUCE, 10);
    struck.SetValue(Value::PK_DAMAGE_REDUCE, 2000);
    BattleSetup setup = Field({striker, struck});
    setup.isPk = true;
    // Group 9 holds rows 1, 3 and 4, and row 2 is there to be left out; the draw picks the last.
    for (int id = 1; id <= 4; ++id) PutRow(ConfigBuffType{.id = id, .type = id == 2 ? 8 : 9, .buffid = PutBuff({})});

    Battle battle(setup, SyncRandom(42));
    for (const auto& event : {Event(EffectType::ADD_RAND_BUFF, {9}), Hit(), Event(EffectType::CURE, {10000, 10000})}) {
        SetEventEffect({RoleAt(battle, 0), RoleAt(battle, 6), {}, event});
    }
    // PK 0.3, class 0.08 and camp 0.003 are summed before multiplying: 1000 * 1.383 = 1383. The
    // cure gets only the class bonus, 1000 * 1.07.
    EXPECT_EQ(TakeEntries(battle), "ADD_BUFF@6 4; HP_CHANGE@6 -1383 8617; HP_CHANGE@6 1070 9687");
}

}  // namespace
}  // namespace lantern
