// Skills, spells and buffs, and who owns them.

#include "config/rows/global.h"
#include "data/data_manager.h"
#include "data/grouped_index.h"

namespace lantern::DataManager {
namespace {

constexpr GroupedIndex<ConfigSkill, &ConfigSkill::group, &ConfigSkill::level> cfgSkills;
constexpr GroupedIndex<ConfigSpell, &ConfigSpell::spellId, &ConfigSpell::level> spells;
// The same table as `spells`, but keyed by type, for the `Getspell` that takes a type.
constexpr GroupedIndex<ConfigSpell, &ConfigSpell::type, &ConfigSpell::level> spellUps;
constexpr GroupedIndex<ConfigBuffType, &ConfigBuffType::type> buffType;
constexpr GroupedIndex<ConfigPet, &ConfigPet::skillId> pets;

constexpr int highestSpellGrade = 4;
/// The constant with the default level of grade 1; those of the higher grades follow.
constexpr int firstDefaultLevelGlobal = 25013;

// Maps each `relId` to its first row. A repeated `relId` does not stop the building of the index:
// the first repeat is set aside for `GetSpellBySkillID` to report, and further ones are dropped.
struct SpellsBySkill : Singleton<SpellsBySkill> {
    SpellsBySkill() {
        for (const auto& spell : ConfigSpell::All()) {
            if (!spellRel.Contains(spell->relId)) {
                spellRel.Set(spell->relId, spell);
            } else if (!unreportedDuplicate) {
                unreportedDuplicate = spell;
            }
        }
    }

    OrderedMap<int, ConfigSpell::Ptr> spellRel;
    ConfigSpell::Ptr unreportedDuplicate;
};

int DefaultLevelOf(int spellId) {
    // Positions count from 1, so this is the second row of the spell's group. Its grade stands for
    // the whole spell.
    const auto secondLevel = spells.AtPosition(spellId, 2);
    if (!secondLevel) throw Error("the spell {} has no second level to take its grade from", spellId);
    const int grade = secondLevel->grade;
    // The constants lie side by side: grade 1 reads 25013 and grade 4 reads 25016. A grade outside
    // 1 to 4 gives level 0.
    return grade >= 1 && grade <= highestSpellGrade ? GlobalParam(firstDefaultLevelGlobal + grade - 1) : 0;
}

/// 0 when the step leaves the attack as it is.
int ReplacedAttack(int flyUpId, bool isNormalAttack) {
    // An id of 0 or less means that there is no step. A missing row at either lookup also leaves
    // the attack unchanged.
    const auto step = flyUpId > 0 ? ConfigHeroFlyUp::Find(flyUpId) : nullptr;
    const auto bonus = step ? ConfigHeroFlyUpSkill::Find(step->skill) : nullptr;
    if (!bonus) return 0;
    return isNormalAttack ? bonus->norAtk : bonus->skillAtk;
}

}  // namespace

Group<ConfigSkill> GetSkillgroup(int group) {
    return cfgSkills.Get(group);
}

ConfigSkill::Ptr GetSkill(int group, int level) {
    // `AtIndex` counts from 0 here, so the first level is `level` 0, while `AtPosition` elsewhere
    // in these lookups counts from 1.
    return cfgSkills.AtIndex(group, level);
}

ConfigSkill::Ptr GetSkillFlyUp(int flySkillID, int group, int level, int type) {
    // Type 0 is the normal attack and any other type the skill attack. A replacement is itself a
    // row id of `ConfigSkill`, so `group` and `level` matter only when there is none.
    const int replacement = ReplacedAttack(flySkillID, /*isNormalAttack=*/type == 0);
    return replacement > 0 ? ConfigSkill::Find(replacement) : GetSkill(group, level);
}

ConfigSpell::Ptr Getspell(int skillid, int level) {
    // `defaultSpellLevel` asks for the level that belongs to the spell's grade; any other value is
    // used as the position itself.
    return spells.AtPosition(skillid, level == defaultSpellLevel ? DefaultLevelOf(skillid) : level);
}

Group<ConfigSpell> Getspell(int type) {
    return spellUps.Get(type);
}

ConfigSpell::Ptr GetSpellBySkillID(int id) {
    auto& index = SpellsBySkill::Instance();
    // The exchange clears the duplicate before the throw. So one lookup fails, whatever id it
    // asked for, and later ones work with the first row of each `relId`.
    if (const auto duplicate = std::exchange(index.unreportedDuplicate, nullptr)) {
        throw Error("the row {} of ConfigSpell has the duplicate relId {}", duplicate->id, duplicate->relId);
    }
    if (const auto spell = index.spellRel.ValueOr(id)) return spell;
    throw Error("no row of ConfigSpell has the relId {}", id);
}

Group<ConfigBuffType> GetBuffType(int group) {
    return buffType.Get(group);
}

ConfigJewel::Ptr GetJewelInfo(int /*group*/) {
    return nullptr;
}

ConfigPet::Ptr GetPetInfo(int skillId) {
    const auto skill = ConfigSkill::Find(skillId);
    // Pets are indexed by the group of their skill, so all rows of one group lead to the same pet.
    return skill ? pets.AtPosition(skill->group, 1) : nullptr;
}

}  // namespace lantern::DataManager
