#pragma once

#include <cstdint>

#include "battle/skill_event.h"

namespace lantern {

/// Strikes the event's target. It draws, each only when it applies: dodge, critical, block, skill rate, counter-attack.
AtkResult DamSkillFun(const SkillEvent& event);

/// The share of the caster's or the target's hp that an ATK_LIFE_DAM or DEF_LIFE_DAM event deals.
int64_t LifeDamageBase(const SkillEvent& event);

}  // namespace lantern
