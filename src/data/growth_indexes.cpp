// How heroes, their gear and pets grow.

#include "data/data_manager.h"
#include "data/grouped_index.h"

namespace lantern::DataManager {
namespace {

// These constants hold no rows themselves: each combination of row type and columns has its own
// singleton, built at the first query. This one names no order column, so its rows keep the table
// order, and code that looks at the first skill of a group depends on that.
constexpr GroupedIndex<ConfigHeroSkill, &ConfigHeroSkill::group> heroSkills;
constexpr GroupedIndex<ConfigHeroAwake, &ConfigHeroAwake::group, &ConfigHeroAwake::awake> heroAwake;
constexpr GroupedIndex<ConfigHeroStar, &ConfigHeroStar::group, &ConfigHeroStar::level> herostar;
constexpr GroupedIndex<ConfigFate, &ConfigFate::group, &ConfigFate::id> heroFate;
constexpr GroupedIndex<ConfigHeroFlyUp, &ConfigHeroFlyUp::group, &ConfigHeroFlyUp::id> HeroFly;
constexpr GroupedIndex<ConfigConsStage, &ConfigConsStage::group, &ConfigConsStage::id> consStage;
// Sorted by level because `Getgem` uses the level as a place in the list. That finds the right gem
// while the levels of a type run from 1 without gaps.
constexpr GroupedIndex<ConfigGem, &ConfigGem::type, &ConfigGem::level> gems;
constexpr GroupedIndex<ConfigGemResonate, &ConfigGemResonate::position, &ConfigGemResonate::level> gemResonate;
constexpr GroupedIndex<ConfigJewelStarUp, &ConfigJewelStarUp::group, &ConfigJewelStarUp::star> jewelStarUp;
// Ordered by id, not by level, so a place in the list follows the ids.
constexpr GroupedIndex<ConfigRuneStar, &ConfigRuneStar::group, &ConfigRuneStar::id> runeStar;
constexpr GroupedIndex<ConfigRuneAwake, &ConfigRuneAwake::group, &ConfigRuneAwake::id> runeAwake;
constexpr GroupedIndex<ConfigPetTalent, &ConfigPetTalent::group, &ConfigPetTalent::id> petTalent;
constexpr GroupedIndex<ConfigPetAwake, &ConfigPetAwake::group, &ConfigPetAwake::id> petAwake;
constexpr GroupedIndex<ConfigPetStar, &ConfigPetStar::group, &ConfigPetStar::id> petStar;

}  // namespace

// An unknown group gives an empty list here, while the queries that return a `Group` give an
// absent value that the caller has to test.
List<ConfigHeroSkill::Ptr> GetHeroSkill(int group) {
    return heroSkills.SafeGet(group);
}

Group<ConfigHeroAwake> GetHeroAwake(int group) {
    return heroAwake.Get(group);
}

Group<ConfigHeroStar> GetHerostar(int group) {
    return herostar.Get(group);
}

Group<ConfigFate> getHeroFate(int group) {
    return heroFate.Get(group);
}

Group<ConfigHeroFlyUp> GetHeroFlyUp(int group) {
    return HeroFly.Get(group);
}

// Scans the table itself instead of `HeroFly`, so the skills come in table order. A `value` of 0
// takes every level of the group; with 3, just the rows of level 3 add their skill.
List<int> GetValue(int id, int value) {
    List<int> skills;
    for (const auto& step : ConfigHeroFlyUp::All()) {
        if (step->group == id && (value == 0 || step->level == value)) skills.Add(step->skill);
    }
    return skills;
}

Group<ConfigConsStage> GetConfigConsStageGrid(int grid) {
    return consStage.Get(grid);
}

// `stage` counts from 0, unlike the levels and awakenings of the other single-row queries, which
// count from 1. Stage 0 is the row with the lowest id of the grid; a stage past the end gives
// null.
ConfigConsStage::Ptr GetConfigConsStageByStage(int grid, int stage) {
    return consStage.AtIndex(grid, stage);
}

ConfigGem::Ptr Getgem(int gemtype, int level) {
    return gems.AtPosition(gemtype, level);
}

Group<ConfigGemResonate> GetgemResonate(int position) {
    return gemResonate.Get(position);
}

Group<ConfigJewelStarUp> getjewelStarUp(int group) {
    return jewelStarUp.Get(group);
}

Group<ConfigRuneStar> GetRuneStar(int group) {
    return runeStar.Get(group);
}

// `level` is the place in the group: 1 gives the first row by id. A level below 1 throws for a
// known group, so callers that may pass 0 have to check first.
ConfigRuneStar::Ptr GetRuneStar(int group, int level) {
    return runeStar.AtPosition(group, level);
}

Group<ConfigRuneAwake> GetRuneAwakegroup(int group) {
    return runeAwake.Get(group);
}

ConfigRuneAwake::Ptr GetRuneAwake(int group, int awake) {
    return runeAwake.AtPosition(group, awake);
}

Group<ConfigPetTalent> GetPetTalent(int group) {
    return petTalent.Get(group);
}

Group<ConfigPetAwake> GetPetAwakegroup(int group) {
    return petAwake.Get(group);
}

ConfigPetAwake::Ptr GetPetAwake(int group, int awake) {
    return petAwake.AtPosition(group, awake);
}

Group<ConfigPetStar> GetPetStar(int group) {
    return petStar.Get(group);
}

ConfigPetStar::Ptr GetPetStar(int group, int level) {
    return petStar.AtPosition(group, level);
}

}  // namespace lantern::DataManager
