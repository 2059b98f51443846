/*
 * Queues into a load batch the models, effects and prefabs that a battle may ask for. A battle
 * still to be simulated is walked by its teams, replacements and skills, and the whole buff table
 * is added because nobody knows yet which buffs will appear. A record is walked by its waves and
 * entries, so it queues only what they name. Both ways end in `QueueModel`, `QueueSkill` and
 * `QueueEffect`, which skip ids without a row.
 */
#include "battle/view/battle_assets.h"

#include "assets/load_manager.h"
#include "battle/view/fight_renderer.h"
#include "config/rows/buff.h"
#include "config/rows/display.h"
#include "config/rows/skill.h"
#include "core/game_manager.h"

namespace lantern {
namespace {

void QueueEffect(LoadManagerEx& batch, int id) {
    if (const auto effect = ConfigEffectTable::Find(id); effect && id > 0) batch.Add(LoadType::EFFECT, effect->name);
}

// A skill that is not animated has nothing to load. The attack row is read below without a check,
// so `IsAnimated` has to hold first.
void QueueSkill(LoadManagerEx& batch, int id) {
    const auto skill = ConfigSkill::Find(id);
    if (!skill || !IsAnimated(*skill)) return;
    const auto row = AttackRowOf(*skill);
    for (const std::string& cell : {row->atkEffectId, row->flyEffectId, row->byAtkEffectId, row->markEffectId}) {
        for (const int effect : EffectIds(cell)) QueueEffect(batch, effect);
    }
}

// The model is queued by name even where its resource has no row; only the death and birth effects
// need one.
void QueueModel(LoadManagerEx& batch, int roleId, int ownResource) {
    const int resourceID = ResourceOf(roleId, ownResource);
    batch.Add(LoadType::ROLE, GameManager::Instance().ModelName(resourceID));
    const auto resource = ConfigRoleResourceTable::Find(resourceID);
    if (!resource) return;
    QueueEffect(batch, resource->dieEffectID);
    // `DoCreateEnemyEffect` draws one of these pairs at random, so the effects of all of them must
    // be ready.
    for (const IntIntTerm& born : resource->bornList) QueueEffect(batch, born.key);
}

void QueueRole(LoadManagerEx& batch, const RoleSheet& role) {
    QueueModel(batch, role.roleID, role.resID);
    for (const int skill : {role.norAtkID, role.skillAtkID, role.jewelAtkID}) QueueSkill(batch, skill);
    for (const int skill : role.passiveList) QueueSkill(batch, skill);
}

void QueueTeam(LoadManagerEx& batch, const TeamSetup& side) {
    for (const auto& role : side.team) {
        // A place in the team may be empty.
        if (role) QueueRole(batch, *role);
    }
    for (const int skill : side.skillList) QueueSkill(batch, skill);
}

void QueueRoles(LoadManagerEx& batch, const List<std::shared_ptr<RecordRole>>& roles) {
    for (const auto& role : roles) {
        if (HasModel(*role)) QueueModel(batch, role->roleId, role->resourceID);
    }
}

// `delta` is a skill, a role or a buff id, depending on the entry's type. A changed role comes
// with no resource of its own, hence the 0, which lets `ResourceOf` fall back to the hero's or
// monster's.
void QueueEntry(LoadManagerEx& batch, const RecordAttack& entry) {
    const int id = static_cast<int>(entry.delta);
    if (entry.type == RecordType::ATK) QueueSkill(batch, id);
    if (entry.type == RecordType::CHANGEROLE) QueueModel(batch, id, 0);
    if (entry.type != RecordType::ADD_BUFF) return;
    if (const auto buff = ConfigBuff::Find(id)) QueueEffect(batch, buff->effect);
}

}  // namespace

void QueueStage(LoadManagerEx& batch, const FightStage& stage) {
    batch.Add(LoadType::SCENE, stage.sceneName);
    for (const char* name : {stage.mapName.c_str(), "rolePos", "startPos"}) batch.Add(LoadType::MAPPREFAB, name);
    for (const char* name : {"ModelParent", "HpPowerPrefabs", "NorFont", "buffTips"}) batch.Add(LoadType::PREFAB, name);
    for (const char* name : {"skillCamera", friendMark, enemyMark}) batch.Add(LoadType::EFFECT, name);
    if (!IsChangeGame()) batch.Add(LoadType::GUI, battleStartEffect);
    // It stands in for any model that fails to load.
    QueueModel(batch, 0, GameManager::Instance().defaultHeroID);
}

void QueueCombatants(LoadManagerEx& batch, const BattleSetup& setup) {
    QueueTeam(batch, setup.attackers);
    QueueTeam(batch, setup.defenders);
    for (const TeamSetup& side : setup.attackerList) QueueTeam(batch, side);
    for (const TeamSetup& side : setup.defenderList) QueueTeam(batch, side);
    for (const RoleSheet& hero : setup.replacement.heroes) {
        // The sheet's own resource may differ from the one that the bare id leads to, so both
        // models are queued.
        QueueRole(batch, hero);
        QueueModel(batch, hero.roleID, 0);  // it enters by its id alone
    }
    // Buffs lead to other buffs, and few have an effect of their own.
    for (const auto& buff : ConfigBuff::All()) QueueEffect(batch, buff->effect);
}

void QueueCombatants(LoadManagerEx& batch, const List<std::shared_ptr<RecordTurn>>& waves) {
    for (const auto& wave : waves) {
        QueueRoles(batch, wave->attacker);
        QueueRoles(batch, wave->defender);
        for (const auto& step : wave->rounds) {
            for (const auto& entry : step->attacks) QueueEntry(batch, *entry);
        }
    }
}

}  // namespace lantern
