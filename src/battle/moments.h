#pragma once

// Trigger moments: each casts the passive skills, and the skills lent by buffs, that wait for it.

#include "battle/skill_codes.h"

namespace lantern {

class Battle;
class FightRole;

void CheckEventGroup(FightRole& role, UseTime moment);
/// For every living combatant, the first side first.
void CheckEventGroup(Battle& battle, UseTime moment);
/// For the living of one side, seen from `member`, other than `member` itself.
void CheckTeamEventGroup(FightRole& member, UseTime moment, AtkTarget side);
/// The moments that follow a kill.
void AnnounceKill(FightRole& killer);

}  // namespace lantern
