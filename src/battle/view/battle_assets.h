#pragma once

// The presenter only reads caches, so all that a battle may show is loaded before it.

#include "battle/battle_setup.h"

namespace lantern {

struct FightStage;
class LoadManagerEx;

/// The map and scene, and what every battle needs.
void QueueStage(LoadManagerEx& batch, const FightStage& stage);
/// The models and effects of a battle that is still to be simulated.
void QueueCombatants(LoadManagerEx& batch, const BattleSetup& setup);
/// Those of a record.
void QueueCombatants(LoadManagerEx& batch, const List<std::shared_ptr<RecordTurn>>& waves);

}  // namespace lantern
