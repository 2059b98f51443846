#pragma once

// What the player is offered when dressing a hero. `heroindex` is a position of the shown team.

#include "model/bag_info.h"

namespace lantern::Database {

// To replace the hero's piece of this `type`: free ones first, and none of a type that the hero wears elsewhere.
HeldList<Jewelinfo> GetSelectjewel(int heroindex, int type);
/// Unlike jewels, the hero's own runes are offered too.
HeldList<Runeinfo> GetSelectrune(int heroindex, int type);
/// For the slot `index`: the free pieces, then those that other heroes wear.
HeldList<protobuf::PBEquipInfo> GetSelectEquip(int index, int nowheroid);

/// All equipment: by position in the shown team, then that of other teams, then the rest; each part by slot.
HeldList<protobuf::PBEquipInfo> GetGemUIallEquips();
/// The plain, unraised pieces of the slot that may be handed in.
HeldList<protobuf::PBEquipInfo> GetGuildMissionEquip(int index);

/// The kinds of the jewels that the position wears, in slot order.
List<int> GetTeaminfoHero(int heroindex);
/// Whether the hero has a free jewel slot and the bag a jewel of a type that the hero lacks.
bool CheckteamJewels(int pid);
// `jewelpostype` when the hero has a free slot, lacks that type and the bag has an unworn one; else -1.
int CheckteamJewelsPosition(int pid, int jewelpostype);
int CheckteamRunesPosition(int pid, int jewelpostype);
/// Whether the bag has an unworn piece for the slot.
bool CheckteamEquips(int index);

}  // namespace lantern::Database
