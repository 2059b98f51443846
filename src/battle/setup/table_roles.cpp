/*
 * Builds combatants from the rows of heroes and monsters for enemy waves, test battles and
 * replays, and the formation role of either side. `RoleOf` makes the part that most builders
 * share, and they then lay attributes, passives or recorded hp over it. The order of those steps
 * counts, as a later one overwrites an earlier one. Where a row may be absent, the builder returns
 * the role with what it has so far.
 */
#include "battle/setup/table_roles.h"

#include "base/log.h"
#include "battle/constants.h"
#include "battle/setup/role_rows.h"
#include "config/id_range.h"
#include "config/rows/global.h"
#include "core/game_manager.h"

namespace lantern {
namespace {

// Both sides' formation roles take their traits and model from this hero's row.
constexpr int formationHero = 20000;
constexpr int formationHP = 1000000;

// The first jewel skill is the active one and goes to `jewelAtkID`; the others become passives,
// ahead of the two from the monster's own columns. Ids of 0 or less are empty places.
void SetMonsterPassiveList(RoleSheet& role, const ConfigMonster& monster) {
    const auto addPassive = [&](int skillId) {
        if (skillId > 0) role.passiveList.push_back(skillId);
    };
    const List<int>& jewelSkills = monster.jewelSkill;
    if (!jewelSkills.empty() && jewelSkills[0] > 0) role.jewelAtkID = jewelSkills[0];
    for (int i = 1; i < jewelSkills.Count(); ++i) addPassive(jewelSkills[i]);
    addPassive(monster.passiveId1);
    addPassive(monster.passiveId2);
}

/// A role with the traits, first skills and model of a hero's or a monster's row.
template <class Row>
RoleSheet RoleOf(const Row& row, int position) {
    // The position is used as given, so for an enemy the caller must already have added
    // `slotCount`.
    RoleSheet role{.position = position, .roleID = row.id, .resID = ExistingModel(row.resourceID)};
    CopyTraits(role, row);
    CopySkills(role, row);
    return role;
}

RoleSheet EnemyHero(int id, int position) {
    const auto hero = ConfigHero::Find(id);
    if (!hero) return {.position = position, .roleID = id};
    RoleSheet role = RoleOf(*hero, position);
    if (const auto attributes = ConfigHeroAttr::Find(hero->attrId)) CopyAttributes(role, *attributes, hero->initRage);
    // Replaces the hero's own column with the value that monsters get, so it must follow
    // `CopyAttributes`.
    role.SetValue(FightValue::BLOCK_DAMAGE_DOWN, GlobalParam(CONST_BLOCK_DAM_DOWN));
    return role;
}

template <class Row>
void FillListed(RoleSheet& role, const TestRoleInfo& entry, const Row& row) {
    role.resID = row.resourceID;
    // Set here as well as in `CopyAttributes`, so that an entry without an attribute row still has
    // its listed rage.
    role.rage = entry.rage;
    role.norAtkID = entry.atkid;
    role.skillAtkID = entry.skillid;
    role.jewelAtkID = entry.tianid;
    role.passiveList = entry.passiveList.Items();
    CopyTraits(role, row);
    // In the artists' scene the row's attack and skill replace the listed ones, so this has to
    // come after those are set.
    if (GameManager::Instance().ShowType == GameSceneType::Art) CopySkills(role, row);
}

}  // namespace

RoleSheet FormationRole(bool isMine) {
    RoleSheet role{.position = isMine ? attackerFormationPosition : defenderFormationPosition, .isMine = isMine};
    if (const auto hero = ConfigHero::Find(formationHero)) {
        role.roleID = hero->id;
        role.resID = hero->resourceID;
        role.SetValue(FightValue::HEALTH, formationHP);
        CopyTraits(role, *hero);
    }
    // The rage is set even without a hero row. `initRange` is left alone, which is why this energy
    // does not return with a new wave.
    role.rage = GlobalParam(CONST_SPELL_INITENERGY);
    return role;
}

RoleSheet RechargingFormationRole() {
    RoleSheet role{.position = attackerFormationPosition, .isMine = true, .roleID = formationHero};
    role.rage = GlobalParam(CONST_SPELL_INITENERGY);
    if (const auto hero = ConfigHero::Find(formationHero)) {
        role.resID = OwnHeroModel(*hero);
        // This is the difference from `FormationRole`: with `initRange` set, the energy comes back
        // as each wave begins.
        role.initRange = role.rage;
        CopyTraits(role, *hero);
        CopySkills(role, *hero);
    }
    return role;
}

RoleSheet SetMonsterData(int id, int position) {
    const auto monster = ConfigMonster::Get(id);
    RoleSheet role = RoleOf(*monster, position);
    role.level = monster->monsterLv;
    SetMonsterPassiveList(role, *monster);
    // Also sets the opening rage, taken from the monster's row and not from its attribute row.
    CopyAttributes(role, *ConfigMonsterAttr::Get(monster->attrID), monster->initRage);
    return role;
}

RoleSheet SetRolePVE(int id, int position) {
    if (id <= 0) return Placeholder(id, position);
    // In a test scene the ids of a wave are looked up as heroes only; a monster's id finds no row
    // there.
    return GameManager::Instance().IsTestScene() ? EnemyHero(id, position) : SetMonsterData(id, position);
}

RoleSheet SetRole(const TestRoleInfo& entry, bool isMine) {
    // `entry.pos` counts within the side, so an enemy listed at 2 stands at `slotCount + 2`.
    RoleSheet role{.position = isMine ? entry.pos : slotCount + entry.pos, .isMine = isMine, .roleID = entry.id};
    // Heroes are tried first, so an id that is in both tables makes a hero.
    if (const auto hero = ConfigHero::Find(entry.id)) {
        FillListed(role, entry, *hero);
        if (const auto attributes = ConfigHeroAttr::Find(hero->attrId)) {
            CopyAttributes(role, *attributes, entry.rage);
            // Needed for heroes only, since the monsters' `CopyAttributes` already includes the
            // resistances.
            CopyFurtherAttributes(role, *attributes);
        }
    } else if (const auto monster = ConfigMonster::Find(entry.id)) {
        FillListed(role, entry, *monster);
        if (const auto attributes = ConfigMonsterAttr::Find(monster->attrID)) {
            CopyAttributes(role, *attributes, entry.rage);
        }
    } else {
        LogError("英雄表和数据表中都没有 ID 为 {} 的角色", entry.id);
    }
    return role;
}

RoleSheet SetRolePVP(const RecordRole& record, bool isMine) {
    RoleSheet role;
    // The range of the id decides which table is read, and a missing row then throws instead of
    // trying the other one.
    if (InRange(record.roleId, IDMIN_HERO, IDMAX_HERO)) {
        role = RoleOf(*ConfigHero::Get(record.roleId), record.position);
        role.initRange = record.initRage;
        role.maxHP = record.fullHP;
        role.curHP = record.initHP;
    } else {
        role = RoleOf(*ConfigMonster::Get(record.roleId), record.position);
        // The record's model replaces the one that `RoleOf` took from the monster's row.
        role.resID = ExistingModel(record.resourceID);
    }
    // Set last because both branches assign the whole role, which would undo an earlier value.
    role.isMine = isMine;
    return role;
}

RoleSheet SetMonsterInfo(const RecordRole& record) {
    RoleSheet role = RoleOf(*ConfigMonster::Get(record.roleId), record.position);
    // The sheet keeps no id, so whatever is needed from the monster's row has to be copied here.
    role.roleID = 0;
    role.maxHP = record.fullHP;
    role.curHP = record.initHP;
    return role;
}

}  // namespace lantern
