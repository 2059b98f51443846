/*
 * Answers questions about growth rows from the ordered groups of `DataManager`. Some queries take
 * a row by its place, some filter a group by what its rows need, and some count rows. The pet and
 * rune variants share the two templates below, which treat an absent group as empty.
 */
#include "data/growth_groups.h"

namespace lantern::Database {
namespace {

// Takes the last match in the group's own order, which is by id, and not the one with the highest
// need. For needs of 1, 3 and 5, 4 stars give the row that needs 3.
template <class T>
typename T::Ptr LastReached(const DataManager::Group<T>& group, int T::*needed, int stars) {
    if (!group) return nullptr;
    const auto reached = group->Where([&](const auto& row) { return *row.*needed <= stars; });
    return reached.empty() ? nullptr : reached.Last();
}

// A row counts when the first entry of its `skillId` is 1. If the rows for awakenings 2 and 4 are
// such rows, level 3 gives 1.
int SkillRaises(const auto& awakenings, int awakelevel) {
    const auto raises = [&](const auto& row) {
        return row->awake <= awakelevel && !row->skillId.empty() && row->skillId[0] == 1;
    };
    return awakenings ? awakenings->Where(raises).Count() : 0;
}

}  // namespace

// The check comes first because place 0 would become index -1, for which the index throws when the
// group exists.
ConfigPetStar::Ptr GetPetStarInfo(int group, int level) {
    return level < 1 ? nullptr : DataManager::GetPetStar(group, level);
}

ConfigRuneStar::Ptr GetRuneStarInfoSingle(int group, int level) {
    return level < 1 ? nullptr : DataManager::GetRuneStar(group, level);
}

// `awake` only decides whether there is an answer; the rows are not filtered by it.
DataManager::Group<ConfigPetAwake> GetPetAwakeInfo(int group, int awake) {
    return awake < 1 ? std::nullopt : DataManager::GetPetAwakegroup(group);
}

DataManager::Group<ConfigRuneAwake> GetRuneAwakeInfo(int group, int awake) {
    return awake < 1 ? std::nullopt : DataManager::GetRuneAwakegroup(group);
}

ConfigPetTalent::Ptr GetPetTalentInfo(int group, int starlevel) {
    return LastReached(DataManager::GetPetTalent(group), &ConfigPetTalent::star, starlevel);
}

ConfigRuneStar::Ptr GetRuneStarInfo(int group, int starlevel) {
    return LastReached(DataManager::GetRuneStar(group), &ConfigRuneStar::level, starlevel);
}

int GetPetSkilllevel(int awakegroup, int awakelevel) {
    return SkillRaises(DataManager::GetPetAwakegroup(awakegroup), awakelevel);
}

int GetRuneSkilllevel(int awakegroup, int awakelevel) {
    return SkillRaises(DataManager::GetRuneAwakegroup(awakegroup), awakelevel);
}

}  // namespace lantern::Database
