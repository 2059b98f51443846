#pragma once

// Combatants that come from the tables. A missing row throws, except where a builder says otherwise.

#include "battle/battle_setup.h"
#include "battle/setup/test_battle.h"

namespace lantern {

/// A side's formation role, with its opening energy. It has none after a wave change of a replay.
RoleSheet FormationRole(bool isMine);
/// The player's formation role in most replays against monsters. It regains its opening energy with each wave.
RoleSheet RechargingFormationRole();

/// A monster.
RoleSheet SetMonsterData(int id, int position);
/// An enemy of a wave: a monster or, in a test scene, a hero. A hero without a row is dead from the start.
RoleSheet SetRolePVE(int id, int position);
/// A listed hero or monster. An id that is neither is logged, and dead from the start.
RoleSheet SetRole(const TestRoleInfo& entry, bool isMine);

// A replay runs no rules, so these two take little more than hp from the record.

/// A hero of a server record, or a monster without hp.
RoleSheet SetRolePVP(const RecordRole& record, bool isMine);
/// An enemy monster of a server record.
RoleSheet SetMonsterInfo(const RecordRole& record);

}  // namespace lantern
