#pragma once

// The set-up of every fight type. Each fills in the teams, and tells `FightInfo` the counts that the battle window
// shows. A missing row, or a type that has no such set-up, throws.

#include "battle/battle_setup.h"
#include "battle/sync_random.h"

namespace lantern {

/// A battle that the client simulates, from the session and the tables.
void InitSimulated(BattleSetup& setup, SyncRandom& random);
/// The teams of a replay, from its first wave.
void InitReplayed(BattleSetup& setup, const RecordTurn& firstWave, SyncRandom& random);

/// The battle of a test scene, from the settings.
void Initialize(BattleSetup& setup, SyncRandom& random);
/// The opening battle, likewise.
void CreatePlayerFightInit(BattleSetup& setup, SyncRandom& random);
/// The heroes that the settings send in during a simulated battle.
HeroReplacement ListedReplacement();

}  // namespace lantern
