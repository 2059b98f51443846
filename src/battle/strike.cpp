/*
 * Works out what accompanies a hit or cure: formation energy, criticals and the skill's rate, with
 * most limits read from the global parameters.
 */
#include "battle/strike.h"

#include <algorithm>
#include <utility>

#include "battle/battle.h"
#include "battle/constants.h"
#include "config/rows/global.h"

namespace lantern {
namespace {

// The first call sets the flag, which lives in the battle, so further calls earn nothing while it
// stays set.
void EarnOnce(bool& earned, const FightRole& role, const ConfigSkill& skill, int forRageSkill, int forOthers) {
    if (std::exchange(earned, true)) return;
    const bool isRageSkill = SkillType{skill.type} == SkillType::RAGESKILL;
    role.battle.AddFormationEnergy(role, GlobalParam(isRageSkill ? forRageSkill : forOthers));
}

}  // namespace

void EarnCasterEnergy(const SkillEvent& event) {
    EarnOnce(event.caster.battle.addEnergy, event.caster, event.skill, CONST_SPELL_MY_RAGE_ENERGY,
             CONST_SPELL_MY_NORAGE_ENERGY);
}

void EarnTargetEnergy(const SkillEvent& event) {
    EarnOnce(event.caster.battle.addEnemyEnergy, event.target, event.skill, CONST_SPELL_ENERMY_RAGE_ENERGY,
             CONST_SPELL_ENERMY_NORAGE_ENERGY);
}

// With a cap of 700, a rating of 900 counts as 700: roll 699 is critical, roll 700 is not.
bool IsCritical(int roll, int64_t rating) {
    return roll < std::min<int64_t>(rating, GlobalParam(CONST_MAX_CRITICAL));
}

int64_t CriticalFactor(int64_t bonus) {
    return GlobalParam(CONST_BASE_CRITICALDAM) + std::max<int64_t>(bonus, GlobalParam(CONST_MIN_CRITICALDAM));
}

int DrawSkillRate(const SkillEvent& event) {
    // NextInt leaves out its upper bound, hence the + 1: parameters 90 and 110 draw from 90 to
    // 110.
    return event.caster.battle.random.NextInt(event.Param(0), event.Param(1) + 1);
}

}  // namespace lantern
