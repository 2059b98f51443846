#pragma once

// The steps that the set-ups share.

#include "battle/battle_setup.h"
#include "config/terms.h"

namespace lantern {

/// Makes the player's current team the first side, and starts both damage tallies afresh.
void SetTeamInfo(BattleSetup& setup);

/// A wave of these enemies, each in the slot of its index; an id of 0 leaves the slot empty. A term of `scales` is
/// keyed by ten times the wave's index plus the slot counted from 1.
TeamSetup EnemyWave(const List<int>& enemies, int waveIndex = 0, const List<IntIntTerm>& scales = {});
/// Adds such a wave to those waiting, unless nobody is in it.
void AddEnemyInfo(BattleSetup& setup, const List<int>& enemies, int waveIndex = 0, const List<IntIntTerm>& scales = {});

}  // namespace lantern
