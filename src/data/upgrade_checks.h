#pragma once

// Whether the player can improve a piece of gear right now. Each takes a uid, and throws when the bag lacks it.

#include "base/list.h"

namespace lantern::Database {

/// Also lights `RedEnum::EquipUplevel`.
bool CheckEquipaddlevel(int equipid);
bool CheckEquipBreak(int equipid);
/// For equipment, worn or not.
bool Starup(int equipid);

/// The number of gem holes that equipment of this level has open.
int Getequipgemhold(int level);
/// Whether an open hole is empty and the bag has a gem for the piece's slot.
bool CheckEquipPutGem(int equipuid);
/// The same for any piece of the first team. Sets or clears `RedEnum::GemUIInlayTab` once gems are open.
bool CheckteamEquipsPutGem();

bool CheckRuneIsLevel(int runeId);
bool CheckRuneIsAwake(int runeId);
bool CheckIsRuneStart(int runeId);

// Both also light `RedEnum::JeweleliteAddstar`.
/// Whether the jewel can gain a level.
bool CheckJeweladdstar(int jewelid);
bool CheckJeweladdAwake(int jewelid);

/// For each position of the shown team, whether it is unlocked and can be filled or improved.
List<bool> TeamRedPoint();

}  // namespace lantern::Database
