/*
 * Decides whether an event of a skill may go ahead, by testing the conditions of its table row
 * against the target, the caster, the round and the outcome handed over in `ChainState`.
 * `CheckSccess` goes through the row in order and `Holds` judges one condition at a time, with
 * small helpers for resistances, attack results and buff stacks. The resistance check draws from
 * the generator that the whole battle shares, so the order of the tests and the places where they
 * stop early affect later draws too.
 */
#include "battle/conditions.h"

#include "battle/battle.h"

namespace lantern {
namespace {

// The code is cast from a table number, so it may match no case; the empty answer then makes the
// check fail.
std::optional<FightValue> ResistanceTo(CheckResist what) {
    switch (what) {
        case CheckResist::RAGE_RESIST: return FightValue::RAGE_RESIST;
        case CheckResist::CHAOS_RESIST: return FightValue::CHAOS_RESIST;
        case CheckResist::SILENT_RESIST: return FightValue::SILENT_RESIST;
        case CheckResist::FROZE_RESIST: return FightValue::FROZE_RESIST;
        case CheckResist::STUN_RESIST: return FightValue::STUN_RESIST;
        case CheckResist::BURN_RESIST: return FightValue::BURN_RESIST;
        case CheckResist::POISON_RESIST: return FightValue::POISON_RESIST;
    }
    return std::nullopt;
}

bool OvercomesResistance(FightRole& target, CheckResist what, int chance) {
    const auto resistance = ResistanceTo(what);
    // Returns before the roll, so an unknown kind uses up no draw.
    if (!resistance) return false;
    const int roll = target.battle.Roll();
    // With a chance of 6000 and a resistance of 1000, only rolls below 5000 pass. A resistance
    // equal to the chance or above it leaves no roll that passes.
    return roll < chance - target.GetFinalValue(*resistance);
}

bool WentAs(const AtkResult& result, ResultType wanted) {
    switch (wanted) {
        case ResultType::KILL: return result.kill;
        case ResultType::CRITICAL: return result.critical;
        case ResultType::MISS: return !result.hit;
        case ResultType::BLOCK: return result.block;
        case ResultType::HIT: return result.hit;
        default: return false;
    }
}

// Both fail for a buff that the role has never held, whatever the count.
bool HasAtLeast(const FightRole& role, int buff, int count) {
    const auto stacks = role.statusBuffer.StackCount(buff);
    return stacks && *stacks >= count;
}

bool HasAtMost(const FightRole& role, int buff, int count) {
    const auto stacks = role.statusBuffer.StackCount(buff);
    return stacks && *stacks <= count;
}

// The condition at index 1 reads parameters 2 and 3. A code that matches no case fails, and with
// it the whole event.
bool Holds(const SkillEvent& event, int index, const ChainState& before) {
    using enum EventGoOnType;
    // Each condition owns two parameters; a row may leave out those that are not read.
    const auto first = [&] { return event.row.condParam[2 * index]; };
    const auto second = [&] { return event.row.condParam[2 * index + 1]; };
    FightRole& target = event.target;
    const FightRole& caster = event.caster;
    const StatusBuffer& buffs = target.statusBuffer;

    switch (EventGoOnType{event.row.condition[index]}) {
        case ALWAYS: return true;
        case LIFE_HIGH: return target.HpShare() >= first();
        case LIFE_LOW: return target.HpShare() <= first();
        case TARGET_LEVEL: return target.level >= first();
        case TARGET_ENEMY: return target.isMine != caster.isMine;
        // Compares sides, not roles, so an ally of the caster passes as well.
        case TARGET_SELF: return target.isMine == caster.isMine;
        case CHECK_RESIST: return OvercomesResistance(target, CheckResist{first()}, second());

        case BUFF: return buffs.Lists(BuffEffectType{first()});
        case BUFF_NUM: return buffs.GetBuffCount(BuffType::BUFF) >= first();
        case DEBUFF_NUM: return buffs.GetBuffCount(BuffType::DEBUFF) >= first();
        case ALL_BUFF_NUM: return buffs.GetBuffCount(BuffType::BUFF) + buffs.GetBuffCount(BuffType::DEBUFF) >= first();
        case SAME_BUFF_NUM: return HasAtLeast(target, first(), second());
        // With a count of 3, one to three stacks pass and none fails.
        case SAME_BUFF_LOW_NUM: return HasAtLeast(target, first(), 1) && HasAtMost(target, first(), second());
        case HAVE_BUFF_ATK: return HasAtLeast(caster, first(), 1);
        case MY_SAME_BUFF_HIGH_NUM: return HasAtLeast(caster, first(), second());
        // Unlike SAME_BUFF_LOW_NUM, this passes at zero stacks, provided the caster has held the
        // buff before.
        case MY_SAME_BUFF_LOW_NUM: return HasAtMost(caster, first(), second());

        case BEFORE_EVENT_RESULT:
            return ResultType{first()} == (before.succeeded ? ResultType::SUCCEED : ResultType::FAIL);
        // Without an earlier attack result this fails for every wanted outcome, MISS included.
        case BEFORE_ATK_RESULT: return before.result && WentAs(*before.result, ResultType{first()});
        // The remainder is 0 or 1, so a parameter of 1 picks the odd rounds, 0 the even ones, and
        // any other value none.
        case TURN_NUM: return caster.battle.Round() % 2 == first();
        case TURN_OVER_NUM: return caster.battle.Round() >= first();
    }
    return false;
}

}  // namespace

// All conditions must hold, and an empty list passes. Testing stops at the first failure, so a
// resistance check listed after it makes no draw; reordering a row can therefore change the rolls
// that follow.
bool CheckSccess(const SkillEvent& event, const ChainState& before) {
    for (int index = 0; index < event.row.condition.Count(); ++index) {
        if (!Holds(event, index, before)) return false;
    }
    return true;
}

}  // namespace lantern
