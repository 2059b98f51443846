#pragma once

// The star, awakening and talent rows of pets and runes. An unknown group counts as empty.

#include "config/rows/pet.h"
#include "config/rows/rune.h"
#include "data/data_manager.h"

namespace lantern::Database {

// The row at this place of the group, counted from 1; null when there is none.
ConfigPetStar::Ptr GetPetStarInfo(int group, int level);
ConfigRuneStar::Ptr GetRuneStarInfoSingle(int group, int level);

// The whole group, from the first awakening on.
DataManager::Group<ConfigPetAwake> GetPetAwakeInfo(int group, int awake);
DataManager::Group<ConfigRuneAwake> GetRuneAwakeInfo(int group, int awake);

// The last row that these stars reach; null when they reach none.
ConfigPetTalent::Ptr GetPetTalentInfo(int group, int starlevel);
ConfigRuneStar::Ptr GetRuneStarInfo(int group, int starlevel);

// How many of the awakenings up to this one raise the skill.
int GetPetSkilllevel(int awakegroup, int awakelevel);
int GetRuneSkilllevel(int awakegroup, int awakelevel);

}  // namespace lantern::Database
