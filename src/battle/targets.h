#pragma once

#include "battle/fight_role.h"
#include "battle/skill_codes.h"

namespace lantern {

/// The targets of one kind on one side, in the order they are affected. `count` limits the random and the ranked kinds.
/// The kinds that depend on the cast (INHERIT, EVEVNT_TARGET, PUBLIC_TARGET) find nobody here.
Targets FindTargetByKind(FightRole& caster, AtkTarget side, AtkTargetType kind, int count);

/// A random other combatant of either side that the caster can choose; null, and no draw, when there is none.
FightRole* GetRandRole(FightRole& caster);

/// The combatant at a position if the caster can choose it, else null.
FightRole* GetRole(FightRole& caster, int position);

}  // namespace lantern
