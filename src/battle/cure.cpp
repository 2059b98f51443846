/*
 * Resolves one healing event. The caster earns its energy first, then the critical is rolled, the
 * heal is worked out and applied through changeHP, and the BECURE moment comes last, once the hp
 * has changed. The order of statements matters, because rolls draw from the battle's random
 * numbers and reading an attribute can run buffs.
 */
#include "battle/cure.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/moments.h"
#include "battle/strike.h"
#include "config/rows/attribute.h"

namespace lantern {
namespace {

using enum FightValue;

bool RollCritical(const SkillEvent& event) {
    // Returns before the roll, so a skill that cannot be critical draws nothing here.
    if (event.row.canCritical != 1) return false;
    const int roll = event.caster.battle.Roll();
    return IsCritical(roll, event.caster.GetFinalValue(CRITICAL));
}

int64_t HealerFactor(FightRole& healer) {
    const auto healerClass = ConfigClass::Find(healer.classes);
    return fullRate + healer.GetFinalValue(HEAL_INCREASE) + (healerClass ? healerClass->cureAdd : 0);
}

int64_t Heal(const SkillEvent& event, bool critical) {
    FightRole& healer = event.caster;
    const int64_t criticalFactor = critical ? CriticalFactor(healer.GetFinalValue(CRITICAL_DAMAGE)) : fullRate;
    const int drawnRate = DrawSkillRate(event);
    const int64_t healerFactor = HealerFactor(healer);
    const int64_t skillRate = drawnRate + healer.GetFinalValue(SKILL_DAMAGE);

    int64_t heal = Scaled(healer.GetFinalValue(ATTACK), criticalFactor);
    heal = Scaled(heal, skillRate);
    heal = Scaled(heal, healerFactor);
    // The flat addition joins after the three rates, so they do not multiply it, but both
    // reductions below still cut it.
    heal += healer.GetFinalValue(HEAL_APPEND);
    heal -= Scaled(heal, event.target.GetFinalValue(HEAL_REDUCE));
    // It is the healer's CUREDOWN that counts here, not the target's.
    const int64_t cureDown = healer.statusBuffer.Sum(BuffEffectType::CUREDOWN);
    return cureDown > 0 ? std::max<int64_t>(heal - Scaled(heal, cureDown), 0) : heal;
}

}  // namespace

AtkResult CureSkillFun(const SkillEvent& event) {
    EarnCasterEnergy(event);
    const bool critical = RollCritical(event);
    event.target.changeHP(Heal(event, critical), critical);
    CheckEventGroup(event.target, UseTime::BECURE);
    return {.critical = critical};
}

}  // namespace lantern
