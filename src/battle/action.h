#pragma once

// A combatant's turn.

namespace lantern {

class FightRole;

/// Counts its buffs down and lets it burn. Answers whether it can act.
bool StartRound(FightRole& actor);
/// Its action, and every extra action that it earns.
void SetAtk(FightRole& actor);
/// Whether it acted or not.
void EndRound(FightRole& actor);

}  // namespace lantern
