/*
 * Casts skills directly through SetEventGroup, or as a whole action through SetAtk, and compares
 * the record they leave. The tests cover the gates before a cast, the choice of targets, the
 * chains of events and the moments that set off passives. Skills are numbered as they are put, and
 * an ATK entry shows that number, so the expected texts depend on the order of the Put calls.
 * Seeds and draw counts matter too, since an extra draw shifts each later random choice.
 */
#include "battle/casting.h"

#include "battle/action.h"
#include "support/battle/battles.h"

namespace lantern {
namespace {

using enum AtkTargetType;

constexpr AtkTarget enemies = AtkTarget::ENEMY;
constexpr int normal = 1, rageSkill = 2, jewel = 3;

/// An event that leaves its number in the record.
ConfigSkillEvent Mark(int number) {
    return Event(EffectType::CHANGE_VALUE, {1, -number});
}

struct Casting : testing::Test {
    Casting() { PutBattleGlobals(); }

    // Puts a new skill on each call, so the number in the ATK entries goes up even after a
    // refusal. A refused cast can still leave entries, which is why they follow the prefix.
    std::string Cast(const std::vector<ConfigSkillEventGroup>& groups, ConfigSkill skill = {}) {
        const bool cast = SetEventGroup(caster, PutSkill(skill, groups));
        return (cast ? "" : "refused: ") + TakeEntries(battle);
    }
    void Give(BuffEffectType kind, int from = 0) { caster.statusBuffer.Add(PutBuff({{kind}}), RoleAt(battle, from)); }
    static ConfigSkillEventGroup Showing(AtkTargetType kind, int showTarget) {
        // Has no events, so the group leaves nothing but its targets in the record.
        auto group = Group(enemies, kind, {});
        group.showTarget = showTarget;
        return group;
    }
    /// Gives everybody a passive for each moment, and answers the moments that `work` fires, as (position, moment).
    template <class Work>
    std::vector<std::pair<int, UseTime>> MomentsOf(Work work) {
        std::map<int64_t, UseTime> moments;
        // A showTarget of 2 gives each passive an entry of its own. With 1 they would be joined
        // into one and the order of moments lost.
        auto shown = Showing(SELF, 2);
        // Relies on MINE_DIE being the last moment and on the values having no gaps from 1 on.
        for (int moment = 1; moment <= static_cast<int>(UseTime::MINE_DIE); ++moment) {
            const int passive = PutSkill({.condition = moment}, {shown});
            moments.emplace(passive, UseTime{moment});
            for (const int position : {0, 1, 6, 7}) RoleAt(battle, position).passiveList.push_back(passive);
        }
        work();
        std::vector<std::pair<int, UseTime>> fired;
        for (const auto& entry : battle.CurrentStep()->attacks) {
            // The delta of an ATK entry is the skill's number, which leads back to the moment.
            // Entries of skills put by the test itself are passed over.
            if (entry->type != RecordType::ATK || !moments.contains(entry->delta)) continue;
            fired.emplace_back(entry->position, moments.at(entry->delta));
        }
        // The passives must go, or the next call would find the old ones firing beside its own.
        for (const int position : {0, 1, 6, 7}) RoleAt(battle, position).passiveList.clear();
        TakeEntries(battle);
        return fired;
    }

    // Built before the constructor's body puts the globals. The caster refers into it and so has
    // to follow it.
    Battle battle{Field({Fighter(0), Fighter(1), Fighter(6), Fighter(7)}), SyncRandom(42)};
    FightRole& caster = RoleAt(battle, 0);
};

TEST_F(Casting, GatesRefuseWithoutDrawing) {
    caster.rage = 50;
    Give(BuffEffectType::NOSKILL);
    Give(BuffEffectType::NOJEWEL);
    // With 50 rage each of these fails at one gate: a condition, too little rage, a maxRage that
    // must stay above the rage, the two bans given above, and a cost of 51.
    const ConfigSkill refused[] = {{.condition = 2},
                                   {.type = normal, .minRage = 51},
                                   {.type = normal, .maxRage = 50},
                                   {.type = rageSkill},
                                   {.type = jewel},
                                   {.energyCost = 51}};
    for (const auto& skill : refused) EXPECT_FALSE(SetEventGroup(caster, PutSkill(skill, {Showing(ALL, 1)})));
    // The gates come before the first draw, so a refused skill leaves the random sequence where it
    // was.
    EXPECT_EQ(DrawCount(battle, 42), 0);
    TakeEntries(battle);

    // A minRage of 99 does not hold back this type at 50 rage. The cost is paid before changeRage
    // is added: 50 to 0, then to 60.
    const int costly = PutSkill({.type = 4, .energyCost = 50, .coldDown = 2, .minRage = 99, .changeRage = 60}, {});
    EXPECT_TRUE(SetEventGroup(caster, costly));
    EXPECT_EQ(TakeEntries(battle), "CD_CHANGE@0 7 2; RAGE_CHANGE@0 -50 0; RAGE_CHANGE@0 60 60");
    EXPECT_FALSE(SetEventGroup(caster, costly));

    // At 60 rage the cost of 70 is refused, but the try uses up the single execution. The count
    // starts afresh with the next round.
    const int once = PutSkill({.energyCost = 70, .execMax = 1}, {});
    EXPECT_FALSE(SetEventGroup(caster, once));
    caster.rage = 100;
    EXPECT_FALSE(SetEventGroup(caster, once)) << "the refused try counted";
    while (battle.Round() == 1) battle.Step();
    EXPECT_EQ(TakeEntries(battle), "CD_CHANGE@0 -1 1; ROUND_CHANGE@0 2");
    EXPECT_TRUE(SetEventGroup(caster, once));
}

TEST_F(Casting, GroupsShareTargetsAndEntries) {
    auto setting = Showing(LINE, 1);
    setting.setTarget = setting.publicTarget = 1;
    // Groups showing 1 share one entry, so the inherited line is added to it as 6,7 again, while
    // the group showing 2 stands apart.
    EXPECT_EQ(Cast({setting, Showing(SELF, 2), Showing(INHERIT, 1)}), "ATK@0 1 [6,7,6,7]; ATK@0 1 [0]");
    // Public targets outlive the cast that set them.
    EXPECT_EQ(Cast({Showing(PUBLIC_TARGET, 1)}), "ATK@0 2 [6,7]");
    // Inherited targets do not: no group has set them in this cast, so it ends refused after the
    // first group's entry, and no cooldown is written.
    EXPECT_EQ(Cast({Showing(SINGLE, 1), Showing(INHERIT, 1)}, {.coldDown = 1}), "refused: ATK@0 3 [6]");

    auto skipped = Showing(ALL, 1);
    skipped.probability = 0;
    EXPECT_EQ(Cast({Showing(SINGLE, 1)}, {.probability = -1}), "refused: ");
    // The same skill chance that refused a lone group does not stop the second group once the
    // first has been skipped.
    EXPECT_EQ(Cast({skipped, Showing(SINGLE, 1)}, {.probability = -1}), "ATK@0 5 [6]");
}

TEST_F(Casting, ACastSetOffInsideAnotherTakesOverTheCastersEntry) {
    auto critical = Event(EffectType::MAGIC, {fullRate, fullRate});
    critical.canCritical = 1;
    caster.SetValue(FightValue::CRITICAL, fullRate);
    // Put before the Cast call below, so the passive is skill 1 and the striking skill is 2. The
    // full critical chance makes sure that it is set off.
    caster.passiveList.push_back(PutSkill({.condition = static_cast<int>(UseTime::CRITICAL)}, {Showing(SELF, 1)}));
    auto striking = Group(enemies, SINGLE, {critical});
    striking.showTarget = 1;
    // The critical hit sets off the passive (skill 1), whose entry then takes the line of the striking skill (2).
    EXPECT_EQ(Cast({striking, Showing(LINE, 1)}), "ATK@0 2 [6]; ATK@0 1 [0,6,7]; HP_CRICHANGE@6 -1600 8400");
}

TEST_F(Casting, AChainFollowsItsRulesForEachTarget) {
    auto failing = Mark(1);
    failing.probability = 0;
    auto group = Group(enemies, SINGLE, {failing, Mark(2), Mark(3), Mark(4)});
    // The key on an event looks at the outcome before it. The first event fails, so 2, which needs
    // success, is skipped; 3, which needs a failure, runs; and 4 follows the success of 3.
    group.nextEvent[1].key = group.nextEvent[3].key = static_cast<int>(AtkGoOnType::SUCCEED);
    group.nextEvent[2].key = static_cast<int>(AtkGoOnType::FAIL);
    EXPECT_EQ(Cast({group}), "HP_CHANGE@6 -3 9997; HP_CHANGE@6 -4 9993");
    EXPECT_EQ(DrawCount(battle, 42), 2 + 4);

    auto onAll = Mark(9999), afterKill = Event(EffectType::CHANGE_VALUE, {2, 5}), onSame = Mark(1);
    onAll.targetCamp = 1;
    onAll.targetChoose = static_cast<int>(ALL);
    onSame.targetChoose = static_cast<int>(EVEVNT_TARGET);
    afterKill.condition = {static_cast<int>(EventGoOnType::BEFORE_ATK_RESULT)};
    afterKill.condParam = {static_cast<int>(ResultType::KILL)};
    // Lets position 7 survive the hit that kills position 6, so that only one of the two meets the
    // KILL condition.
    RoleAt(battle, 7).curHP = RoleAt(battle, 7).maxHP = 20000;
    // The chain is finished for one target before the next is hit: the rage for killing 6 comes
    // before the hit on 7.
    EXPECT_EQ(Cast({Group(enemies, SELF, {onAll, afterKill})}),
              "HP_CHANGE@6 -9999 0; RAGE_CHANGE@0 5 5; HP_CHANGE@7 -9999 10001");
    // Position 6 is dead by now, so both events reach 7 alone.
    EXPECT_EQ(Cast({Group(enemies, SELF, {onAll, onSame})}), "HP_CHANGE@7 -9999 2; HP_CHANGE@7 -1 1");
}

TEST_F(Casting, AveragingSharesHpAndBearsHavingNoTargets) {
    caster.curHP = 2000;
    RoleAt(battle, 1).curHP = 16000;
    RoleAt(battle, 1).maxHP = 20000;
    auto average = Event(EffectType::AVERAGE_LIFE, {});
    average.targetChoose = static_cast<int>(ALL);
    // Shares of the maximum are averaged, not HP: 2000 of 10000 is 20% and 16000 of 20000 is 80%,
    // so both go to 50%. The total falls from 18000 to 15000.
    EXPECT_EQ(Cast({Group(enemies, SELF, {average, Mark(1)})}), "HP_CHANGE@0 3000 5000; HP_CHANGE@1 -6000 10000");
    average.targetChoose = static_cast<int>(ATKROLE);
    // An average over no targets must not divide by zero. The cast still counts as made.
    EXPECT_EQ(Cast({Group(enemies, SELF, {average})}), "");
}

TEST_F(Casting, AnActionTakesTheBestSkillUnlessTauntedOrConfused) {
    caster.norAtkID = PutSkill({.type = normal}, {Showing(SINGLE, 1)});
    caster.jewelAtkID = PutSkill({.type = jewel}, {Showing(SINGLE, 1)});
    caster.skillAtkID = PutSkill({.type = rageSkill, .minRage = 100}, {Showing(SINGLE, 1)});
    const auto act = [&] {
        TakeEntries(battle);
        // Seeding anew for each action keeps the draws alike and lets the count below cover the
        // last action alone.
        battle.random.SetSeed(42);
        SetAtk(caster);
        return TakeEntries(battle);
    };
    // Without rage the jewel's skill goes before the normal attack. With 100 rage the rage skill
    // comes first.
    EXPECT_EQ(act(), "ATK@0 2 [6]");
    caster.rage = 100;
    EXPECT_EQ(act(), "ATK@0 3 [6]");
    Give(BuffEffectType::TAUNT, 7);
    // Taunted by 7, the caster falls back to the normal attack and aims at 7, although the rage
    // skill is ready.
    EXPECT_EQ(act(), "ATK@0 1 [7]");
    Give(BuffEffectType::CHAOS);
    EXPECT_EQ(act(), "ATK@0 1 [7]") << "the fourth draw picks 2 of 3";
    // The taunt would have led to 7 as well, so the fourth draw is what shows that the confusion
    // chose the target.
    EXPECT_EQ(DrawCount(battle, 42), 4);
}

TEST_F(Casting, MomentsFireInOrder) {
    using enum UseTime;
    using Fired = std::vector<std::pair<int, UseTime>>;
    auto sure = Event(EffectType::MAGIC, {fullRate, fullRate});
    sure.canCritical = sure.block = 1;
    caster.SetValue(FightValue::CRITICAL, fullRate);
    RoleAt(battle, 6).SetValue(FightValue::BLOCK, fullRate);
    // The first action kills position 6, which brings out the moments of death. The later actions
    // then meet 7.
    RoleAt(battle, 6).curHP = 1;
    // The long cooldown takes this skill out after one use, and the next one likewise, so three
    // equal actions go through the rage skill, the jewel and the normal attack.
    caster.skillAtkID = PutSkill({.type = rageSkill, .coldDown = 9}, {Group(enemies, SINGLE, {sure})});
    caster.jewelAtkID = PutSkill({.type = jewel, .coldDown = 9}, {Group(enemies, SINGLE, {Hit()})});
    auto dodged = Hit();
    dodged.canDodge = 1;
    caster.norAtkID =
        PutSkill({.type = normal}, {Group(enemies, SINGLE, {dodged, Hit(), Event(EffectType::CURE, {1, 1})})});
    const auto act = [&] {
        battle.random.SetSeed(-1);
        SetAtk(caster);
    };

    // clang-format off
    EXPECT_EQ(MomentsOf(act), (Fired{
        {6, DAM_ATK}, {6, DAM_MAGIC}, {6, DAM_SKILLATK}, {0, BEBLOCK}, {6, BLOCK}, {0, CRITICAL}, {6, BECRITICAL},
        {6, SELF_DIE}, {0, TARGET_DIE}, {7, ENEMY_DIE}, {1, MINE_DIE},
        {0, BEFOREUSE_SKILLATK}, {0, USE_ATK}, {0, USE_SKILLATK}, {1, TEAM_SKILL}}));
    EXPECT_EQ(MomentsOf(act), (Fired{
        {7, DAM_ATK}, {7, DAM_PHYSICS}, {7, DAM_TIANATK}, {7, DAM_TIAN_NORATK}, {0, USE_ATK}, {0, USE_NORATK}}));
    // The first hit is dodged under this seed and fires no damage moments. Those listed come from
    // the second hit, and BECURE from the healing.
    EXPECT_EQ(MomentsOf(act), (Fired{
        {0, BEDODGE}, {7, DODGE}, {7, DAM_ATK}, {7, DAM_PHYSICS}, {7, DAM_NORATK}, {7, DAM_TIAN_NORATK}, {7, BECURE},
        {0, USE_ATK}, {0, USE_NORATK}}));
    // With 1 and 6 both dead, only 0 and 7 are left to answer the moments below.
    RoleAt(battle, 1).curHP = 0;
    EXPECT_EQ(MomentsOf([&] { EndRound(caster); }), (Fired{{0, ACTION_END}}));
    EXPECT_EQ(MomentsOf([&] { battle.Start(); }), (Fired{
        {0, BATTLE_START}, {7, BATTLE_START}, {0, ROUND_START}, {7, ROUND_START}}));
    // The loop goes through two round changes, but only the last step's record is read, so the
    // change to round 2 does not show.
    EXPECT_EQ(MomentsOf([&] { while (battle.Round() < 3) battle.Step(); }), (Fired{
        {0, ROUND_END}, {7, ROUND_END}, {0, ROUND_START}, {7, ROUND_START}, {0, ROUND3}, {7, ROUND3}}));
    // clang-format on
}

}  // namespace
}  // namespace lantern
