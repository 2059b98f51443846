/*
 * Applies one event's effect to its target, chosen by the effect's code. Strikes and cures go to
 * DamSkillFun and CureSkillFun and return their result, while deaths caused outside a strike are
 * announced here through Kill. The other effects return nullopt, which lets the event chain keep
 * the result of an earlier event. The meaning of the event's parameters depends on the effect.
 */
#include "battle/effects.h"

#include "battle/battle.h"
#include "battle/cure.h"
#include "battle/damage.h"
#include "battle/moments.h"
#include "config/rows/buff.h"

namespace lantern {
namespace {

AtkResult Kill(FightRole& killer) {
    AnnounceKill(killer);
    return {.kill = true};
}

AtkResult HitOrCure(const SkillEvent& event) {
    const AtkResult result = event.Effect() == EffectType::CURE ? CureSkillFun(event) : DamSkillFun(event);
    // Comes after the whole strike or cure, so buffs that end with it still count throughout, and
    // they go even if it missed.
    event.caster.statusBuffer.OnRemove(BuffDelType::DAM_END);
    return result;
}

std::optional<AtkResult> ChangeValue(const SkillEvent& event) {
    event.target.AddValue(FightValue{event.Param(0)}, event.Param(1));
    // AddValue answers nothing, so a death from a change to HEALTH has to be read from the hp
    // afterwards.
    if (event.target.IsDead()) return Kill(event.caster);
    return std::nullopt;
}

std::optional<AtkResult> LifeDamage(const SkillEvent& event) {
    const DamType type{event.Param(0)};
    // The two plain kinds take hp directly, with no dodge, block or shield. The PHYDAM and MAGDAM
    // kinds go through a full strike, which uses the same share as its base.
    if (type != DamType::NOWHP_DAM && type != DamType::MAXHP_DAM) return DamSkillFun(event);
    if (event.target.changeHP(-LifeDamageBase(event))) return Kill(event.caster);
    return std::nullopt;
}

/// The parameters are pairs of a chance and a buff.
void AddBuffs(const SkillEvent& event) {
    // Each pair is rolled by itself, so one event may add several buffs or none. The bound drops a
    // last parameter without a partner: with five, i takes 0 and 2.
    for (int i = 0; i + 1 < event.row.effectParam.Count(); i += 2) {
        if (event.caster.battle.Passes(event.Param(i))) event.target.statusBuffer.Add(event.Param(i + 1), event.caster);
    }
}

void AddRandomBuff(const SkillEvent& event) {
    std::vector<int> buffs;
    for (const auto& [id, member] : ConfigBuffType::Table().Data()) {
        if (member->type == event.Param(0)) buffs.push_back(member->buffid);
    }
    // An empty list draws no random number and adds nothing.
    if (!buffs.empty()) event.target.statusBuffer.Add(event.caster.battle.TakeRandom(buffs), event.caster);
}

}  // namespace

std::optional<AtkResult> SetEventEffect(const SkillEvent& event) {
    using enum EffectType;
    StatusBuffer& buffs = event.target.statusBuffer;
    switch (event.Effect()) {
        case PHYSICS:
        case MAGIC:
        case CURE: return HitOrCure(event);
        case CHANGE_VALUE: return ChangeValue(event);
        case ATK_LIFE_DAM:
        case DEF_LIFE_DAM: return LifeDamage(event);

        case ADD_BUFF: AddBuffs(event); break;
        case ADD_RAND_BUFF: AddRandomBuff(event); break;
        case REMOVE_TYPE_BUFF: buffs.RemoveTypeBuff(BuffType{event.Param(0)}, event.Param(1)); break;
        case REMOVE_BUFF: buffs.RemoveBuff(event.Param(0)); break;
        case REMOVE_EFFECT_BUFF: buffs.RemoveEffectBuff(BuffEffectType{event.Param(0)}); break;
        case CONTAC: ++event.target.contac; break;
        case AVERAGE_LIFE: break;  // the chain runs it, on all the targets at once
    }
    return std::nullopt;
}

}  // namespace lantern
