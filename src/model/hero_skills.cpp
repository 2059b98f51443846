/*
 * Works out which rows of a hero's skill group are in force and what they add. GetHeroSkill has
 * SetupHeroSkill rebuild the lists and totals from the hero's current awakening and stars;
 * GetHeroSkillNext and GetAddheroSkill call it first and then return their own part of that shared
 * state. Without a positive specialId the rebuild is skipped. GetSpellHeroSkill reads the table
 * directly, locked rows included, and leaves the state alone.
 */
#include "base/log.h"
#include "base/sort.h"
#include "core/change_game.h"
#include "data/data_manager.h"
#include "data/heroes.h"
#include "model/hero_info.h"

namespace lantern {
namespace {

/// `ConfigHeroSkill::condType`
enum Unlock { whenOwned, byAwakening, byStars };

// The slots of `heroSkillNext`.
constexpr int nextByAwakening = 0;
constexpr int nextByStars = 1;

}  // namespace

bool IsUnlocked(const ConfigHeroSkill& skill, bool owned, int awake, int star) {
    switch (skill.condType) {
        case whenOwned: return owned;
        case byAwakening: return awake >= skill.condParam;
        case byStars: return star >= skill.condParam;
        default: return false;
    }
}

Held<const ConfigSkill> HeroInfo::getCommonSkill() const {
    return Database::GetHeroSkillinfo(configHero->attckId, configHero->awakeId, Awake(), Database::normalAttack);
}

Held<const ConfigSkill> HeroInfo::getRageSkill() const {
    return Database::GetHeroSkillinfo(configHero->spellId, configHero->awakeId, Awake(), Database::rageAttack);
}

void HeroInfo::SetupHeroSkill(int group, int awake, int star) {
    heroSkillAdd->clear();
    skillSpellAdd->clear();
    heroskill.Clear();
    const auto skills = DataManager::GetHeroSkill(group);
    // An empty group leaves the lists cleared, but the skill's id, name and icon keep their former
    // values.
    if (skills.empty()) return LogError("HERO SKILL ERROR:{},{}", hid, group);

    OrderedMap<int, int> nearestLocked;  // the lowest condition still to meet, by slot
    for (const auto& skill : skills) {
        if (IsUnlocked(*skill, haveThisHero, awake, star)) {
            AddHeroSkill(*skill);
            heroskill.Add(skill);
            const bool justUnlocked = skill->condType == byAwakening && skill->condParam == awake;
            // Provisional until a higher awakening turns up: with awake 2 and conditions 1, 2, 3,
            // 5 in that order, the slot takes 2, then 3, and keeps 3 because 5 is farther. At the
            // last awakening the skill just reached stays.
            if (justUnlocked) heroSkillNext[nextByAwakening] = skill;
        } else if (skill->condType == byAwakening || skill->condType == byStars) {
            const int slot = skill->condType == byAwakening ? nextByAwakening : nextByStars;
            const int* nearest = nearestLocked.Find(slot);
            if (nearest && skill->condParam >= *nearest) continue;
            nearestLocked.Set(slot, skill->condParam);
            heroSkillNext[slot] = skill;
        }
    }

    // The last row speaks for the whole group, even while it is still locked.
    const auto& last = *skills.Last();
    heroSkillId = last.spellId;
    heroSkillName = IsChangeGame() ? last.ChangeskillName : last.skillName;
    skillicon = last.icon;
}

void HeroInfo::AddHeroSkill(const ConfigHeroSkill& chs) {
    AddheroSkillNext(*heroSkillAdd, chs);
    if (chs.spellId > 0) skillSpellAdd->Add(chs.spellId, chs.spellLevel);
}

void HeroInfo::AddheroSkillNext(TypedAttrVals& tya, const ConfigHeroSkill& chs) {
    for (const auto& [id, value] : chs.attr) tya.Add(chs.addRange, id, value);
}

List<int> HeroInfo::GetSpellHeroSkill(int spellId) const {
    List<int> ids;
    for (const auto& skill : DataManager::GetHeroSkill(configHero->specialId)) {
        if (skill->spellId == spellId) ids.Add(skill->id);
    }
    Sort(ids);
    return ids;
}

HeldList<const ConfigHeroSkill> HeroInfo::GetHeroSkill() {
    if (configHero->specialId > 0) SetupHeroSkill(configHero->specialId, Awake(), Star());
    return heroskill;
}

HeldList<const ConfigHeroSkill> HeroInfo::GetHeroSkillNext() {
    // SetupHeroSkill writes a slot only when it finds a row for it, so old entries must go first.
    heroSkillNext = {nullptr, nullptr};
    GetHeroSkill();
    return heroSkillNext;
}

HeldList<TypeAttr> HeroInfo::GetAddheroSkill() {
    GetHeroSkill();
    return heroSkillAdd->GetValuesList();
}

}  // namespace lantern
