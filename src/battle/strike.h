#pragma once

// What hits and cures have in common.

#include <cstdint>

#include "battle/skill_event.h"

namespace lantern {

/// The caster's side earns energy for the first hit or cure of an action.
void EarnCasterEnergy(const SkillEvent& event);
/// The target's side earns energy for the first hit of an action that lands.
void EarnTargetEnergy(const SkillEvent& event);

/// Whether `roll` makes a critical of this rating.
bool IsCritical(int roll, int64_t rating);
/// The multiplier of a critical with this bonus.
int64_t CriticalFactor(int64_t bonus);
/// Draws the rate at which the skill deals the caster's attack.
int DrawSkillRate(const SkillEvent& event);

}  // namespace lantern
