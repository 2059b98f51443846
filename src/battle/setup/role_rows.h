#pragma once

// The steps that the combatant builders share: what a role takes from its table rows.

#include "battle/battle_setup.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"

namespace lantern {

/// What stands in for an id of 0 or less: it fills its slot, dead from the start.
RoleSheet Placeholder(int id, int position);

/// The model of this id, or the default one when there is none.
int ExistingModel(int resourceID);
/// As `ExistingModel`, but a lead hero wears the player's look.
int OwnHeroModel(const ConfigHero& hero);

/// For a hero's or a monster's row.
template <class Row>
void CopyTraits(RoleSheet& role, const Row& row) {
    role.maxRage = row.maxRage;
    role.camp = row.camp;
    role.classes = row.classes;
}

/// The skill of a group at a level counted from 0. Throws when there is none.
int SkillId(int group, int level);
void CopySkills(RoleSheet& role, const ConfigHero& hero);
void CopySkills(RoleSheet& role, const ConfigMonster& monster);

/// Hp, the opening rage and the attributes.
void CopyAttributes(RoleSheet& role, const ConfigHeroAttr& row, int rage);
void CopyAttributes(RoleSheet& role, const ConfigMonsterAttr& row, int rage);
/// The damage factors and resistances, which only a listed hero takes from the table.
void CopyFurtherAttributes(RoleSheet& role, const ConfigHeroAttr& row);

}  // namespace lantern
