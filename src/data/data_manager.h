#pragma once

// Rows by group. An index is built by the first query that reads it and is never rebuilt. Its lists are shared by all
// callers, so clone one before changing it.
//
// A query for one row answers null when the group is unknown or its list too short. It goes by the place in the sorted
// list, never by the value of a column, and throws for a place before the first.

#include <optional>
#include <string>

#include "config/rows/activity.h"
#include "config/rows/buff.h"
#include "config/rows/equipment.h"
#include "config/rows/god_fight.h"
#include "config/rows/guide.h"
#include "config/rows/guild.h"
#include "config/rows/hero.h"
#include "config/rows/hero_growth.h"
#include "config/rows/jewel.h"
#include "config/rows/manor.h"
#include "config/rows/pet.h"
#include "config/rows/rune.h"
#include "config/rows/server_start.h"
#include "config/rows/shop.h"
#include "config/rows/skill.h"
#include "config/rows/social.h"
#include "config/rows/spell.h"
#include "config/rows/story.h"
#include "config/rows/text.h"
#include "config/rows/tower.h"

namespace lantern::DataManager {

/// Absent when no row belongs to the group.
template <class T>
using Group = std::optional<List<typename T::Ptr>>;

// Heroes

List<ConfigHeroSkill::Ptr> GetHeroSkill(int group);
Group<ConfigHeroAwake> GetHeroAwake(int group);
Group<ConfigHeroStar> GetHerostar(int group);
Group<ConfigFate> getHeroFate(int group);
Group<ConfigHeroFlyUp> GetHeroFlyUp(int group);
/// The `skill` of the fly-up steps of group `id` at level `value`, or at every level for 0.
List<int> GetValue(int id, int value);
Group<ConfigConsStage> GetConfigConsStageGrid(int grid);
/// `stage` counts from 0.
ConfigConsStage::Ptr GetConfigConsStageByStage(int grid, int stage);

// Skills, spells and buffs

Group<ConfigSkill> GetSkillgroup(int group);
/// `level` counts from 0.
ConfigSkill::Ptr GetSkill(int group, int level);
/// `GetSkill(group, level)`, unless the fly-up step replaces the attack: the normal one for `type` 0, else the skill.
ConfigSkill::Ptr GetSkillFlyUp(int flySkillID, int group, int level, int type);
/// Asks `Getspell` for the level that the spell's grade has by default.
inline constexpr int defaultSpellLevel = -1;
ConfigSpell::Ptr Getspell(int skillid, int level);
Group<ConfigSpell> Getspell(int type);
/// The first spell whose `relId` is `id`; throws when there is none. The very first call also throws when two spells
/// share a `relId`.
ConfigSpell::Ptr GetSpellBySkillID(int id);
Group<ConfigBuffType> GetBuffType(int group);

// Gems, jewels and runes

ConfigGem::Ptr Getgem(int gemtype, int level);
Group<ConfigGemResonate> GetgemResonate(int position);
/// The jewel that grants a skill group. No column of a jewel names a skill, so there never is one.
ConfigJewel::Ptr GetJewelInfo(int group);
Group<ConfigJewelStarUp> getjewelStarUp(int group);
Group<ConfigRuneStar> GetRuneStar(int group);
ConfigRuneStar::Ptr GetRuneStar(int group, int level);
Group<ConfigRuneAwake> GetRuneAwakegroup(int group);
ConfigRuneAwake::Ptr GetRuneAwake(int group, int awake);

// Pets

Group<ConfigPetTalent> GetPetTalent(int group);
Group<ConfigPetAwake> GetPetAwakegroup(int group);
ConfigPetAwake::Ptr GetPetAwake(int group, int awake);
Group<ConfigPetStar> GetPetStar(int group);
ConfigPetStar::Ptr GetPetStar(int group, int level);
/// The first pet that has the group of this skill, or null.
ConfigPet::Ptr GetPetInfo(int skillId);

// Fights and their rewards

/// The id of the first chapter that holds the dungeon, or 0.
int GetChapter(int id);
Group<ConfigSTowerFloor> GetStowerFloor(int group);
Group<ConfigSTowerReward> GetSTowerReward(int group);
ConfigGodAllSelect::Ptr GetGodAllSelect(int pool, int reset);
Group<ConfigGodRankReward> GetGodRankReward(int pool);

// Activities and features

Group<ConfigDailySignUp> GetDailySignupGrid(int grid);
Group<ConfigServerStartTask> GetServerStartTask(int group);
Group<ConfigStartRankReward> GetReward(int group);
Group<ConfigIncPrice> GetCost(int group);
Group<ConfigGuildSkill> Getguildskills(int type);
Group<ConfigManorSkill> GetManorSkill(int type);

// What is shown and told

Group<ConfigGuidInfo> GetGuidInfoList(int group);
Group<ConfigTalk> GetTalks(int group);
Group<ConfigManual> GetManual(int group);
/// The groups of the emoji, in table order.
List<int> GetEmojitabs();
Group<ConfigChatEmoji> GetEmojis(int group);
List<ConfigNpc::Ptr> GetCityNpc();
/// The display name of anything that a reward or a cost can name, or "Unknown ID:" and the id.
std::string GetItemName(int itemID);

}  // namespace lantern::DataManager
