#pragma once

// What a position of the server's current team wears, added up. An unknown position or uid counts as 0.

#include "base/list.h"
#include "base/ordered_map.h"

namespace lantern::Database {

/// The levels of all gems in the position's equipment.
int GemLevel(int id);
/// The stars of its equipment.
int StarUpLevl(int id);
/// The stars of its runes.
int RuneStarSum(int id);

// Of one piece of equipment, by uid.
int Star(int starId);
int EquipLevel(int starid);

// The resonance that a sum of gem levels reaches; 0 below the first.
int GemId(int level);
/// Its `position`.
int Gem(int l);
/// Its `addPercent`.
int GemAtt(int l);
/// Both as one entry; position 1 below the first.
OrderedMap<int, int> GemMessage(int gemLevel);
/// The sums that the resonances need.
List<int> Gems();

}  // namespace lantern::Database
