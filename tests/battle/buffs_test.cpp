/*
 * Puts buffs from an opponent on a hero and checks how stacks are added, limited, triggered and
 * removed. The tests drive the holder's turn or attack by hand instead of playing the battle, and
 * compare the record after it. Reading the record empties it, so a comparison covers what happened
 * since the last reading.
 */
#include "battle/action.h"
#include "battle/casting.h"
#include "support/battle/battles.h"

namespace lantern {
namespace {

using enum BuffEffectType;

struct Buffs : testing::Test {
    Buffs() { PutBattleGlobals(); }

    std::string Add(int buff) {
        buffs.Add(buff, caster);
        return TakeEntries(battle);
    }
    std::string Turn() {
        StartRound(holder);
        EndRound(holder);
        return TakeEntries(battle);
    }
    int64_t Attack() { return holder.GetFinalValue(FightValue::ATTACK); }

    // Has to stay above the references, which point into it. It is also built before the
    // constructor's body puts the globals.
    Battle battle{Field({Fighter(0), Fighter(6)}), SyncRandom(42)};
    FightRole& holder = RoleAt(battle, 0);
    FightRole& caster = RoleAt(battle, 6);
    StatusBuffer& buffs = holder.statusBuffer;
};

TEST_F(Buffs, StackWithinTheirLimitsAndUndoTheirChanges) {
    // A single Add puts on overMin stacks, even beyond overMax, for 1000 + 3 * 10. The next Add
    // makes room first: two of three leave, one comes, and two remain.
    const int buff = PutBuff({{CHANGE_VALUE, {0, 203, 10}}}, {.overMin = 3, .overMax = 2});
    EXPECT_EQ(Add(buff), "ADD_BUFF@0 1; ADD_BUFF@0 1; ADD_BUFF@0 1");
    EXPECT_EQ(Attack(), 1030);
    EXPECT_EQ(Add(buff), "DEL_BUFF@0 1; DEL_BUFF@0 1; ADD_BUFF@0 1");
    EXPECT_EQ(Attack(), 1020);

    const int noRoom = PutBuff({}, {.overMax = 0});
    Add(noRoom);
    // With a limit of 0 the new stack still replaces the old one, so one is held. An unknown buff
    // is ignored.
    EXPECT_EQ(Add(noRoom), "DEL_BUFF@0 2; ADD_BUFF@0 2");
    EXPECT_EQ(Add(99), "");
}

TEST_F(Buffs, ImmunitiesAndTheDispelFlagAreHeeded) {
    const int debuff = PutBuff({}, {.type = 1}), control = PutBuff({}, {.control = 1});
    Add(PutBuff({{NODEBUFF}, {NOCONTROL}}, {.dispel = 0}));
    // Neither removal may touch a buff whose dispel is 0. The refusals below prove that both
    // immunities are still there.
    buffs.RemoveEffectBuff(NODEBUFF);
    buffs.RemoveTypeBuff(BuffType::BUFF, 9);
    EXPECT_EQ(Add(debuff) + Add(control), "");
}

TEST_F(Buffs, LastTheirTurnsAndApplyALateChangeOnce) {
    Add(PutBuff({{CHANGE_VALUE, {1, 103, 5000}}}, {.time = 3}));
    EXPECT_EQ(Attack(), 1000);
    EXPECT_EQ(Turn() + Turn(), "");
    // The change comes after a delay and adds half of 1000 once. Applied again on a later turn, it
    // would give more than 1500.
    EXPECT_EQ(Attack(), 1500);
    EXPECT_EQ(Turn(), "DEL_BUFF@0 1");
    EXPECT_EQ(Attack(), 1000);
}

TEST_F(Buffs, LeaveWithTheirPass) {
    for (const int delTime : {1, 2, 3, 4}) Add(PutBuff({}, {.delTime = delTime}));
    SetEventGroup(holder, PutNormalAttack());
    // The attack ends buffs 4, 1 and 2, each at its own moment. Buff 3 stays and is still held
    // after the round.
    EXPECT_EQ(TakeEntries(battle),
              "ATK@0 1 [6]; HP_CHANGE@6 -1000 9000; DEL_BUFF@0 4; DEL_BUFF@0 1; DEL_BUFF@0 2; RAGE_CHANGE@0 25 25");

    Add(PutBuff({{CHANGE_VALUE, {2, 1, -40}}}, {.delTime = 2}));
    while (battle.Round() == 1) battle.Step();
    // The loss of 40 HP is given back when the buff leaves, all within the step that changes the
    // round.
    EXPECT_EQ(TakeEntries(battle), "HP_CHANGE@0 -40 9960; DEL_BUFF@0 5; HP_CHANGE@0 40 10000; ROUND_CHANGE@0 2");
    EXPECT_EQ(buffs.StackCount(3), 1);
}

TEST_F(Buffs, ATriggerRunsEveryEffectOfAStackAndBurningStopsAtDeath) {
    caster.maxHP = 2000;
    const int both = PutBuff({{BURN, {1000, 1500}}, {POISON, {2000}}});
    Add(both);
    // The amounts were fixed when the buff was added, so taking away the caster's attack
    // afterwards does not lower them.
    caster.SetValue(FightValue::ATTACK, 0);
    // One stack runs twice: the start of the turn triggers BURN and its end POISON, and either
    // trigger runs both effects.
    EXPECT_EQ(Turn(), "HP_CHANGE@0 -300 9700; HP_CHANGE@0 -200 9500; HP_CHANGE@0 -300 9200; HP_CHANGE@0 -200 9000");

    Add(both);
    holder.curHP = 300;
    EXPECT_FALSE(StartRound(holder));
    // A second stack is held by now, but the holder dies in the first one's run, so the second
    // never burns.
    EXPECT_EQ(TakeEntries(battle), "HP_CHANGE@0 -300 0; HP_CHANGE@0 0 0");
}

TEST_F(Buffs, AUsedUpStackKeepsItsChange) {
    Add(PutBuff({{CHANGE_VALUE, {0, 3, 50}}, {CONTINUEATK}}));
    holder.norAtkID = PutNormalAttack();
    SetAtk(holder);
    // CONTINUEATK brings a second attack and is used up by it, yet that attack still has the 50
    // extra damage of the same stack.
    EXPECT_EQ(caster.curHP, 10000 - 2 * 1050);
    EXPECT_EQ(battle.Attackers().formationRole->rage, 2 * (1 + 3));
    EXPECT_FALSE(holder.Has(CONTINUEATK));
}

TEST_F(Buffs, APassSkipsTheStacksThatItsOwnEffectsRemove) {
    const int purge = PutPassive(UseTime::ACTION_END, Event(EffectType::REMOVE_BUFF, {1}));
    Add(PutBuff({{EXSKILL, {19, purge}}, {POISON, {0}}, {CONTINUEATK}}, {.time = 9, .overMin = 2}));
    EndRound(holder);
    // The first stack's passive removes both stacks during the pass. The running stack finishes
    // its other effects, so there is one POISON entry and one extra attack, and the second stack
    // is skipped.
    EXPECT_EQ(TakeEntries(battle), "DEL_BUFF@0 1; DEL_BUFF@0 1; HP_CHANGE@0 0 10000");
    EXPECT_EQ(holder.contac, 1);
}

TEST_F(Buffs, AChangeThatTriggersItsOwnStackHappensOnce) {
    holder.curHP = 100;
    const int buff = PutBuff({{CUREDOWN, {5000}}, {CHANGE_VALUE, {0, 1, 1000}}}, {.overMin = 2});
    // The last stack is not yet held while it is set up, so both heals meet one CUREDOWN.
    EXPECT_EQ(Add(buff), "ADD_BUFF@0 1; HP_CHANGE@0 500 600; ADD_BUFF@0 1; HP_CHANGE@0 500 1100");

    const int drain = PutBuff({{CHANGE_VALUE, {0, 1, -100}}, {CUREDOWN, {0}}});
    // The entries of this removal are dropped by the Add calls below, which empty the record.
    buffs.RemoveBuff(buff);
    holder.curHP = 1000;
    Add(drain);
    Add(drain);
    buffs.RemoveBuff(drain);
    // Two stacks took the holder from 1000 to 800. Each gives back its 100 once, although that
    // healing triggers the CUREDOWN of the stack being removed.
    EXPECT_EQ(TakeEntries(battle), "DEL_BUFF@0 2; HP_CHANGE@0 100 900; DEL_BUFF@0 2; HP_CHANGE@0 100 1000");
}

}  // namespace
}  // namespace lantern
