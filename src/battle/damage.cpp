/*
 * Resolves one strike, from the hit roll to the target's death. DamSkillFun fixes the order: hit
 * roll, immunities, critical and block, damage, moments, the defences that stop damage, and last
 * the hp change in Deal. That order is part of the outcome, since rolls draw from the battle's
 * random numbers and reading an attribute can run buffs. Rolled takes the factor of a roll into
 * the damage and its flag into the AtkResult, where the flag decides on the counter-attack and the
 * moments.
 */
#include "battle/damage.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/constants.h"
#include "battle/moments.h"
#include "battle/strike.h"
#include "config/rows/attribute.h"
#include "config/rows/global.h"

namespace lantern {
namespace {

using enum FightValue;

/// The camps below this have damage attributes of their own.
constexpr int campCount = 4;

/// How a roll came out. A buff that forbids it clears `counts` only: the factor stays.
struct Rolled {
    bool counts = false;
    int64_t factor = fullRate;
};

/// One role's attribute less another's, read in that order.
int64_t Margin(FightRole& role, FightValue attribute, FightRole& opponent, FightValue counter) {
    // Held in a local because C++ does not fix which operand of a subtraction is evaluated first,
    // and each read may run buffs.
    const int64_t value = role.GetFinalValue(attribute);
    return value - opponent.GetFinalValue(counter);
}

bool RollDodge(const SkillEvent& event) {
    if (event.row.canDodge != 1) return false;
    const int roll = event.caster.battle.Roll();
    // The margin works as the chance to hit, and CONST_MIN_HIT is its floor. With a margin of 3000
    // and a floor of 5000, a roll of 4999 hits and one of 5000 is dodged.
    return roll >= std::max<int64_t>(Margin(event.caster, MISS, event.target, DODGE), GlobalParam(CONST_MIN_HIT));
}

bool RollHit(const SkillEvent& event) {
    // Rolled before the buffs are looked at, so MUSTHIT and NOHIT do not change how many numbers
    // are drawn. A caster with both of them hits, as MUSTHIT is tested first.
    const bool dodged = RollDodge(event);
    if (event.caster.Has(BuffEffectType::MUSTHIT)) return true;
    if (event.caster.Has(BuffEffectType::NOHIT)) return false;
    return !dodged || event.target.Has(BuffEffectType::NODODGE);
}

AtkResult Miss(FightRole& striker, FightRole& target) {
    target.Record(RecordAtkState::MISS);
    CheckEventGroup(striker, UseTime::BEDODGE);
    CheckEventGroup(target, UseTime::DODGE);
    return {.hit = false};
}

bool IsImmune(FightRole& target, const ConfigSkill& skill) {
    // Tested first, so a group attack stopped here does not trigger the NOCONTROL_TYPE buffs and
    // spends none of their uses.
    if (skill.groupAtk == 1 && target.Has(BuffEffectType::NODAM_GROUPATK)) return true;
    return target.statusBuffer.OnTrigger(BuffEffectType::NOCONTROL_TYPE, skill.type);
}

Rolled RollCritical(const SkillEvent& event) {
    if (event.row.canCritical != 1) return {};
    const int roll = event.caster.battle.Roll();
    if (!IsCritical(roll, Margin(event.caster, CRITICAL, event.target, CRITICAL_RESIST))) return {};
    const int64_t factor = CriticalFactor(Margin(event.caster, CRITICAL_DAMAGE, event.target, CRITICAL_DAMAGE_DOWN));
    // NOCRITICAL is tested last, after the critical attributes have been read, so the buffs that
    // those reads run do so either way.
    return {!event.caster.Has(BuffEffectType::NOCRITICAL), factor};
}

Rolled RollBlock(const SkillEvent& event) {
    if (event.row.block != 1) return {};
    FightRole& target = event.target;
    const int roll = target.battle.Roll();
    // CONST_MAX_BLOCK caps the chance. With a margin of 6000 and a cap of 5000, a roll of 4999
    // blocks and one of 5000 does not.
    if (roll >= std::min<int64_t>(Margin(target, BLOCK, event.caster, BLOCK_RESIST), GlobalParam(CONST_MAX_BLOCK))) {
        return {};
    }
    const int64_t factor = fullRate - target.GetFinalValue(BLOCK_DAMAGE_DOWN);
    // Written even when NOBLOCK then clears the flag; what the target loses in that case is the
    // BLOCK moment and the chance of a counter-attack.
    target.Record(RecordAtkState::BLOCK);
    return {!target.Has(BuffEffectType::NOBLOCK), factor};
}

int64_t BaseDamage(const SkillEvent& event, int64_t criticalFactor) {
    const bool physical = event.Effect() == EffectType::PHYSICS;
    // Damage taken from hp skips defence and the skill rate: it is the share from LifeDamageBase
    // times the critical factor, and no rate is drawn.
    if (!physical && event.Effect() != EffectType::MAGIC) return Scaled(LifeDamageBase(event), criticalFactor);

    // The critical multiplies the attack before the defence is taken off. At one and a half times,
    // 1000 attack against 400 defence leaves 1100, not 900. Defence above the attack makes this
    // negative, which the minimum in Damage makes up for.
    const int64_t attack = Scaled(event.caster.GetFinalValue(ATTACK), criticalFactor);
    const int64_t defence = event.target.GetFinalValue(physical ? PHYSIC_DEFENCE : MAGIC_DEFENCE);
    const int drawnRate = DrawSkillRate(event);
    return Scaled(attack - defence, drawnRate + event.caster.GetFinalValue(SKILL_DAMAGE));
}

int64_t PkBonus(FightRole& striker, FightRole& target) {
    // Outside a PK battle neither attribute is read, so no buffs run for them.
    return striker.battle.IsPk() ? Margin(striker, PK_DAMAGE_INCREASE, target, PK_DAMAGE_REDUCE) : 0;
}

/// The one of `role`'s four camp attributes that is meant for `opponent`.
int64_t AgainstCamp(FightRole& role, FightValue ofFirstCamp, const FightRole& opponent) {
    if (opponent.camp >= campCount) return 0;
    // The camps' attributes have consecutive ids, so camp 2 is found two places after the first.
    // The test above keeps a higher camp from reaching into unrelated ids.
    return role.GetFinalValue(FightValue{static_cast<int>(ofFirstCamp) + opponent.camp});
}

int64_t ClassBonus(const FightRole& striker, const FightRole& target) {
    const auto strikerClass = ConfigClass::Find(striker.classes);
    const auto targetClass = ConfigClass::Find(target.classes);
    // A class without a row counts as 0 on its side.
    return int64_t{strikerClass ? strikerClass->dmgAdd : 0} - (targetClass ? targetClass->dmgDown : 0);
}

int64_t DamageFactor(FightRole& striker, FightRole& target) {
    // The bonuses are added up, not multiplied together: an increase of 20% and a reduction of 10%
    // give 110% of the damage, not 108%.
    int64_t factor = fullRate + PkBonus(striker, target);
    factor += AgainstCamp(striker, CAMP0_DAMAGE_INCREASE, target);
    factor -= AgainstCamp(target, CAMP0_DAMAGE_REDUCE, striker);
    factor += ClassBonus(striker, target);
    return factor + Margin(striker, DAMAGE_INCREASE, target, DAMAGE_REDUCE);
}

int64_t Damage(const SkillEvent& event, const Rolled& critical, const Rolled& block) {
    FightRole& striker = event.caster;
    int64_t damage = BaseDamage(event, critical.factor);
    damage = Scaled(damage, DamageFactor(striker, event.target));
    damage = Scaled(damage, block.factor);
    damage += striker.GetFinalValue(DIRECT_DAMAGE);
    // The floor comes last, so neither a strong defence nor a block can push the damage below it.
    // It is taken from the plain attack, without the critical factor.
    return std::max(damage, Scaled(striker.GetFinalValue(ATTACK), GlobalParam(CONST_MIN_DAM)));
}

void RollCounterAttack(FightRole& blocker) {
    Battle& battle = blocker.battle;
    // The battle holds one counter-attacker at a time. While the place is taken, a further block
    // neither replaces it nor draws the chance.
    if (battle.counterRole || blocker.IsDisabled()) return;
    if (battle.Passes(GlobalParam(CONST_BLOCK_ATK))) battle.counterRole = &blocker;
}

void AnnounceHit(const SkillEvent& event, const AtkResult& result) {
    const auto onTarget = [&](UseTime moment) { CheckEventGroup(event.target, moment); };
    const SkillType type{event.skill.type};

    // The moments go from the general to the particular, before any hp is lost. One strike can
    // raise several: a physical NORMAL skill raises DAM_ATK, DAM_PHYSICS, DAM_NORATK and
    // DAM_TIAN_NORATK in turn.
    onTarget(UseTime::DAM_ATK);
    if (event.Effect() == EffectType::MAGIC) onTarget(UseTime::DAM_MAGIC);
    if (event.Effect() == EffectType::PHYSICS) onTarget(UseTime::DAM_PHYSICS);
    if (type == SkillType::RAGESKILL) onTarget(UseTime::DAM_SKILLATK);
    if (type == SkillType::JEWELTIAN) onTarget(UseTime::DAM_TIANATK);
    if (type == SkillType::NORMAL) onTarget(UseTime::DAM_NORATK);
    if (type == SkillType::JEWELTIAN || type == SkillType::NORMAL) onTarget(UseTime::DAM_TIAN_NORATK);
    if (result.block) {
        CheckEventGroup(event.caster, UseTime::BEBLOCK);
        onTarget(UseTime::BLOCK);
    }
    if (result.critical) {
        CheckEventGroup(event.caster, UseTime::CRITICAL);
        onTarget(UseTime::BECRITICAL);
    }
}

/// Heals the role by the share of `damage` that its buffs of this kind add up to.
void Regain(FightRole& role, BuffEffectType kind, int64_t damage) {
    const int64_t share = role.statusBuffer.Sum(kind);
    if (share > 0) role.changeHP(Scaled(damage, share));
}

/// Answers whether it killed.
bool Deal(FightRole& striker, FightRole& target, int64_t damage, bool critical) {
    // The striker regains hp before the target loses any, and from the whole damage, even where
    // that exceeds the hp the target has left.
    Regain(striker, BuffEffectType::VAMPIRE, damage);
    striker.battle.Tally(striker, damage);
    const bool killed = target.changeHP(-damage, critical);
    if (killed) {
        AnnounceKill(striker);
    } else {
        // Kept for survivors, since a heal here could lift a dead target above 0 after its kill
        // was announced.
        Regain(target, BuffEffectType::DAM_ADDLIFE, damage);
    }
    return killed;
}

}  // namespace

int64_t LifeDamageBase(const SkillEvent& event) {
    const FightRole& role = event.Effect() == EffectType::ATK_LIFE_DAM ? event.caster : event.target;
    // The first parameter picks current or maximum hp and the second is the rate. The three
    // variants of each give the same share here; LifeDamage in effects.cpp tells them apart. Any
    // other code deals 0.
    switch (DamType{event.Param(0)}) {
        case DamType::NOWHP_DAM:
        case DamType::NOWHP_PHYDAM:
        case DamType::NOWHP_MAGDAM: return Scaled(role.curHP, event.Param(1));
        case DamType::MAXHP_DAM:
        case DamType::MAXHP_PHYDAM:
        case DamType::MAXHP_MAGDAM: return Scaled(role.maxHP, event.Param(1));
    }
    return 0;
}

AtkResult DamSkillFun(const SkillEvent& event) {
    FightRole& striker = event.caster;
    FightRole& target = event.target;
    StatusBuffer& defences = target.statusBuffer;

    EarnCasterEnergy(event);
    if (!RollHit(event)) return Miss(striker, target);
    // Earned before the immunities are tested, so a target that turns the strike aside still gets
    // its energy, while one that dodged does not.
    EarnTargetEnergy(event);
    if (IsImmune(target, event.skill)) return {};
    // Set before the first defence is triggered and the moments are announced, so skills they set
    // off can already aim at this striker.
    target.atkRole = &striker;
    if (defences.OnTrigger(BuffEffectType::NODAM)) return {};

    const Rolled critical = RollCritical(event);
    const Rolled block = RollBlock(event);
    int64_t damage = Damage(event, critical, block);
    AtkResult result{.critical = critical.counts, .block = block.counts};
    // Decided before the moments, so a passive that disables the blocker during them comes too
    // late to prevent it.
    if (result.block) RollCounterAttack(target);
    AnnounceHit(event, result);

    // The target's passives may just have given it new defences.
    if (defences.OnTrigger(BuffEffectType::NODAM, event.skill.type)) return result;
    // Tried after NODAM, so a strike that is nullified outright takes nothing from a shield.
    if (defences.OnTrigger(BuffEffectType::SHIELD, damage, /*occasion=*/0)) return result;
    result.kill = Deal(striker, target, damage, result.critical);
    return result;
}

}  // namespace lantern
