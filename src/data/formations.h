#pragma once

#include "model/spell.h"

namespace lantern::Database {

/// The sum of the scores of the player's spells at their levels.
int Getzhenfascore();

// These two take the id of a `ConfigSpell` row, which is one level of a spell.
/// Null when the player does not own the row's spell.
Held<SpellInfo> GetSpellinfo(int id);
bool IsSpellUp(int id);

// These answer the id of a row, or 0. A spell that is not owned counts as being at level 1.
int GetFazhenId(int type, int grade);
int FindspellsFaZhenid(int sid);
int FindspellsFaZhenid(int sid, int level);
/// The spell's row at the level cap of its grade. Throws when there is none.
int GetzhanfaUPid(int id);

/// The player level at which the spell can next be raised, or -1.
int GetNextSpellPlayerlevel(int spellid);
/// Places these spells in the server's current team.
void SetSpells(const List<int>& spells);

}  // namespace lantern::Database
