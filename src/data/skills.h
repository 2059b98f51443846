#pragma once

// What heroes and jewels can do at a grade, and what the next one takes.

#include "config/rows/jewel.h"
#include "config/rows/skill.h"
#include "model/record.h"

namespace lantern::Database {

/// `level` counts from 1, unlike that of `DataManager::GetSkill`. Null beyond the last.
ConfigSkill::Ptr GetSkill(int group, int level);
/// What the group's special skills add up to at these grades: a spell and its levels, two attributes and their
/// bonuses, and the range under the key 0. Absent for a group without rows.
std::optional<Entries> GetexclusiveSkillAttr(int group, int awake, int star);
int GetHeroUPLevelNeedExp(int heroLV, int heroid);

int GetJewelskilllevel(int jewelid);
/// Null when the group has no such star. Throws for an unknown group.
ConfigJewelStarUp::Ptr GetJewelUpstarinfo(int stargroup, int starnum);

}  // namespace lantern::Database
