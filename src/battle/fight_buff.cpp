/*
 * Carries out the effects of one buff stack. OnAdd stores a number for each effect in buffParams_,
 * OnTrigger lets Run use or spend it, and OnRemove takes back an attribute change. What the number
 * means depends on the effect: uses left, a position, damage, shield points, or whether a change
 * is in force. Since effects can alter hp and cast skills, the same stack may be triggered again
 * while it is still running.
 */
#include "battle/fight_buff.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/casting.h"
#include "battle/fight_role.h"

namespace lantern {

using enum BuffEffectType;

void FightBuff::OnAdd(const ConfigBuffEffect& effect, FightRole& caster) {
    const auto stored = buffParams_.insert_or_assign(effect.id, InitialState(effect, caster)).first;
    if (BuffEffectType{effect.type} == CHANGE_VALUE) {
        // Takes effect at once only if the effect's own time is Added; otherwise the change waits
        // for a trigger with the matching occasion.
        ApplyChange(effect, stored->second, static_cast<int>(ChangeTime::Added));
    }
}

int64_t FightBuff::InitialState(const ConfigBuffEffect& effect, FightRole& caster) const {
    const List<int>& e = effect.effects;
    // Amounts based on the caster are fixed here, so BURN and POISON do not follow its later
    // changes in hp or attack.
    switch (BuffEffectType{effect.type}) {
        case NODAM: return e[0];
        case NOCONTROL_TYPE: return e[1];
        case TAUNT: return caster.position;
        case BURN: return Scaled(caster.maxHP, e[1]);
        case POISON: return Scaled(caster.GetFinalValue(FightValue::ATTACK), e[0]);
        case SHIELD: return Scaled(holder_.maxHP, e[0]) + e[1];
        default: return 0;
    }
}

bool FightBuff::OnTrigger(int64_t& amount, int occasion) {
    const Battle::Nesting nesting(holder_.battle);
    for (const int id : row_->fxId) {
        const auto state = buffParams_.find(id);
        // Effects not yet set up are skipped. The first one that uses the stack up ends the pass,
        // so those after it in the row do not run.
        if (state != buffParams_.end() && Run(*ConfigBuffEffect::Get(id), state->second, amount, occasion)) return true;
    }
    return false;
}

bool FightBuff::Run(const ConfigBuffEffect& effect, int64_t& state, int64_t& amount, int occasion) {
    const List<int>& e = effect.effects;
    switch (BuffEffectType{effect.type}) {
        case NODAM: return Nullify(state, RecordAtkState::NODAM);
        // Another skill type fails the first test and so costs no use.
        case NOCONTROL_TYPE: return occasion == e[0] && Nullify(state, RecordAtkState::NOCONTROL_TYPE);
        case SHIELD: return Absorb(state, amount);
        case RELIVE: Revive(e[0], e[1]); return true;
        case CONTINUEATK: ++holder_.contac; return true;

        case CHANGE_VALUE: ApplyChange(effect, state, occasion); break;
        // Assigned rather than added, because the amount is a position here, not a sum.
        case TAUNT: amount = state; break;
        // The caster's stored amount caps the burn: a holder with 10000 maximum hp burning at 5%
        // would lose 500, but loses 300 if that is what was stored.
        case BURN: holder_.changeHP(-std::min(Scaled(holder_.maxHP, e[0]), state)); break;
        case POISON: holder_.changeHP(-state); break;
        case DAM_ADDLIFE:
        case VAMPIRE:
        case CUREDOWN: amount += e[0]; break;
        case EXSKILL:
            if (occasion == e[0]) SetEventGroup(holder_, e[1], UseTime{occasion});
            break;
        case HPVALUE:
            // Tested at each read, so the bonus comes and goes with the hp and needs no undoing.
            // HpShare uses the fields directly; GetFinalValue would trigger HPVALUE again from
            // inside itself.
            if (holder_.HpShare() <= e[0] && occasion == e[1]) amount += e[2];
            break;
        default: break;
    }
    return false;
}

// The mark changes before the attribute does, here and in OnRemove: an hp change can trigger this stack again.
void FightBuff::ApplyChange(const ConfigBuffEffect& effect, int64_t& applied, int occasion) {
    // A change in force is not applied twice, however often its occasion comes round.
    if (applied || occasion != effect.effects[0]) return;
    applied = true;
    holder_.AddValue(FightValue{effect.effects[1]}, effect.effects[2]);
}

void FightBuff::OnRemove(const ConfigBuffEffect& effect) {
    if (BuffEffectType{effect.type} != CHANGE_VALUE) return;
    const auto applied = buffParams_.find(effect.id);
    // A change whose occasion never came must not be undone, or the holder would lose a value it
    // was never given.
    if (applied == buffParams_.end() || !applied->second) return;
    applied->second = false;
    holder_.AddValue(FightValue{effect.effects[1]}, -effect.effects[2]);
}

bool FightBuff::Nullify(int64_t& hitsLeft, RecordAtkState shown) {
    holder_.Record(shown);
    // With two uses, the first leaves 1 and answers false; the second leaves 0 and answers true.
    return --hitsLeft <= 0;
}

/// Answers whether the shield broke. One that exactly meets the damage holds, at 0.
bool FightBuff::Absorb(int64_t& shield, int64_t& damage) {
    holder_.Record(RecordAtkState::SHIELD);
    const bool broken = shield < damage;
    // Taken from both sides: a shield of 300 against 500 damage ends at 0 and broken, and the
    // caller's damage drops to 200.
    const int64_t absorbed = std::min(shield, damage);
    shield -= absorbed;
    damage -= absorbed;
    return broken;
}

void FightBuff::Revive(int hpShare, int rage) {
    int64_t heal = Scaled(holder_.maxHP, hpShare);
    const int64_t cureDown = holder_.statusBuffer.Sum(CUREDOWN);
    // The floor is 1, not 0 as for other heals, so a strong CUREDOWN cannot cancel the revival.
    if (cureDown > 0) heal = std::max<int64_t>(heal - Scaled(heal, cureDown), 1);
    holder_.changeHP(heal);
    if (!holder_.Has(NORAGE)) holder_.ChangeRage(rage);
}

}  // namespace lantern
