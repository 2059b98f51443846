/*
 * Copies table rows into a `RoleSheet` in small steps that the builders of heroes and monsters
 * combine. Columns that both kinds of row name alike go through two templates, and the
 * `CopyAttributes` overloads add those that differ in name or source. The copying steps leave
 * position, side and id to the caller. They overwrite what they set, so a caller with a value of
 * its own must store it afterwards.
 */
#include "battle/setup/role_rows.h"

#include "battle/constants.h"
#include "config/rows/display.h"
#include "config/rows/global.h"
#include "data/avatar.h"
#include "data/data_manager.h"
#include "data/heroes.h"

namespace lantern {
namespace {

using enum FightValue;

constexpr int defaultModel = 20224;

// Sets the current rage and `initRange` to the same value, so any different opening rage has to be
// written after this.
template <class Row>
void CopySharedColumns(RoleSheet& role, const Row& row, int rage) {
    role.rage = role.initRange = rage;
    role.SetValue(HEALTH, row.health);
    role.SetValue(ATTACK, row.attck);
    role.SetValue(MISS, row.miss);
    role.SetValue(DODGE, row.dodge);
    role.SetValue(BLOCK_RESIST, row.blockRes);
    role.SetValue(BLOCK, row.block);
    role.SetValue(CRITICAL_DAMAGE, row.criDmgAdd);
    role.SetValue(CRITICAL_DAMAGE_DOWN, row.criDmgDown);
}

// A monster gets these within `CopyAttributes`, a hero only through `CopyFurtherAttributes`.
template <class Row>
void CopyResistances(RoleSheet& role, const Row& row) {
    role.SetValue(CHAOS_RESIST, row.chaosRes);
    role.SetValue(SILENT_RESIST, row.silentRes);
    role.SetValue(FROZE_RESIST, row.frozeRes);
    role.SetValue(STUN_RESIST, row.stunRes);
    role.SetValue(BURN_RESIST, row.burnRes);
    role.SetValue(POISON_RESIST, row.poisonRes);
}

}  // namespace

RoleSheet Placeholder(int id, int position) {
    return {.position = position, .roleID = id, .resID = id};
}

int ExistingModel(int resourceID) {
    return ConfigRoleResourceTable::Find(resourceID) ? resourceID : defaultModel;
}

int OwnHeroModel(const ConfigHero& hero) {
    // Both conditions must hold: a lead hero whose own model has no row gets the default model,
    // not the player's look.
    const bool wearsLook = Database::CheckHeroIsLead(hero.id) && ConfigRoleResourceTable::Find(hero.resourceID);
    return wearsLook ? Database::GetHeroFashionID() : ExistingModel(hero.resourceID);
}

int SkillId(int group, int level) {
    const auto skill = DataManager::GetSkill(group, level);
    // Levels count from 0 in the call but from 1 in the message, so a failed lookup of level 0 is
    // reported as level 1.
    if (!skill) throw Error("skill group {} has no level {}", group, level + 1);
    return skill->id;
}

// A hero's row names skill groups, so the first level of each is looked up, and a missing one
// throws.
void CopySkills(RoleSheet& role, const ConfigHero& hero) {
    role.norAtkID = SkillId(hero.attckId, 0);
    role.skillAtkID = SkillId(hero.spellId, 0);
}

// A monster's row names the skills themselves, so nothing is looked up and nothing can be missing
// here.
void CopySkills(RoleSheet& role, const ConfigMonster& monster) {
    role.norAtkID = monster.normalSkill;
    role.skillAtkID = monster.rangeSkill;
}

void CopyAttributes(RoleSheet& role, const ConfigHeroAttr& row, int rage) {
    CopySharedColumns(role, row, rage);
    role.SetValue(PHYSIC_DEFENCE, row.pDefInit);
    role.SetValue(MAGIC_DEFENCE, row.mDefInit);
    role.SetValue(CRITICAL, row.criInit);
    role.SetValue(CRITICAL_RESIST, row.criRes);
    role.SetValue(BLOCK_DAMAGE_DOWN, row.blockDmgDown);
}

void CopyAttributes(RoleSheet& role, const ConfigMonsterAttr& row, int rage) {
    CopySharedColumns(role, row, rage);
    CopyResistances(role, row);
    role.SetValue(PHYSIC_DEFENCE, row.pDefend);
    role.SetValue(MAGIC_DEFENCE, row.mDefend);
    role.SetValue(CRITICAL, row.crit);
    role.SetValue(CRITICAL_RESIST, row.critDef);
    // This comes from the global table and is therefore the same for all monsters, while a hero
    // has a column for it.
    role.SetValue(BLOCK_DAMAGE_DOWN, GlobalParam(CONST_BLOCK_DAM_DOWN));
}

void CopyFurtherAttributes(RoleSheet& role, const ConfigHeroAttr& row) {
    CopyResistances(role, row);
    role.SetValue(DAMAGE_INCREASE, row.dmgAdd);
    role.SetValue(DAMAGE_REDUCE, row.dmgDown);
    role.SetValue(PK_DAMAGE_INCREASE, row.pkAdd);
    role.SetValue(PK_DAMAGE_REDUCE, row.pkDown);
}

}  // namespace lantern
