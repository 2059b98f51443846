/*
 * Builds heroes from server messages and adds what the tables hold, such as traits and the base of
 * the opening rage. `OwnHero` first makes the role, then lets jewels, pets and the hero's own
 * skills append their passives, so its order of calls fixes the order of `passiveList`. That path
 * also reads the session's bag and pet pack, which must hold what the message refers to.
 * `SetRoleFairyLand` instead takes skills and passives ready-made from the message. Both share
 * `CopyServerAttributes`.
 */
#include "battle/setup/session_roles.h"

#include "battle/setup/role_rows.h"
#include "battle/skill_codes.h"
#include "config/rows/global.h"
#include "config/rows/jewel.h"
#include "config/rows/pet.h"
#include "data/data_manager.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/hero_info.h"
#include "model/pet.h"
#include "model/pvp.h"
#include "net/messages/fairyland.pb.h"
#include "net/messages/team.pb.h"

namespace lantern {
namespace {

using protobuf::PBPositionInfo;

/// The row of `ConfigGlobal` with the rate that each encouragement adds in the fairyland.
constexpr int encouragementRateId = 22004;

/// The server lists a hero's values by attribute id: hp among the 64-bit ones, the others among the 32-bit ones.
template <class Values>
auto ValueOf(const Values& values, FightValue id) {
    // The number of the enum value is the index, so `FightValue` must keep the server's numbering.
    return At(values, static_cast<int>(id));
}

template <class Message>
void CopyServerAttributes(RoleSheet& role, const Message& hero, const ConfigHero& row) {
    // The server's battle cuts hp to 32 bits too.
    role.SetValue(FightValue::HEALTH, static_cast<int>(ValueOf(hero.exattrs(), FightValue::HEALTH)));
    // The server's value is added to the row's opening rage: 50 in the row and 15 from the server
    // start the hero at 65.
    role.rage = role.initRange = row.initRage + ValueOf(hero.attrs(), FightValue::RAGE);
    // The index doubles as the attribute id. The message's length ends the loop, so values missing
    // from a short list keep what the role had.
    for (int id = static_cast<int>(FightValue::ATTACK); id < hero.attrs_size(); ++id) {
        role.SetValue(FightValue{id}, hero.attrs(id));
    }
}

/// Every step rounds to `float`, as on the server.
void Encourage(RoleSheet& role, const PBPositionInfo& place) {
    // With a rate of a quarter of `fullRate` and two encouragements, `factor` is 1.5, and an
    // attack of 201 becomes 301 because the fraction is cut off.
    const float each = static_cast<float>(GlobalParam(encouragementRateId)) / fullRate;
    const float factor = each * static_cast<float>(Session()->guwuCounts->guwucount) + 1;
    const auto raised = [&](int64_t value) {
        return static_cast<int>(Truncate<int64_t>(factor * static_cast<float>(value)));
    };
    // The values come from the message again, not from the role, so hp is raised from its full 64
    // bits. This overwrites what `CopyServerAttributes` stored and must therefore run after it.
    role.SetValue(FightValue::HEALTH, raised(ValueOf(place.exattrs(), FightValue::HEALTH)));
    role.SetValue(FightValue::ATTACK, raised(ValueOf(place.attrs(), FightValue::ATTACK)));
}

// `rageSkillLevel` counts from 1 but the lookup from 0, so level 1 asks for 0. The normal attack
// stays at its first level.
void CopyFlyUpSkills(RoleSheet& role, const ConfigHero& hero, int flyUpId, int rageSkillLevel) {
    constexpr int normalAttack = 0;
    constexpr int rageSkill = 1;
    const auto attack = DataManager::GetSkillFlyUp(flyUpId, hero.attckId, 0, normalAttack);
    const auto skill = DataManager::GetSkillFlyUp(flyUpId, hero.spellId, rageSkillLevel - 1, rageSkill);
    if (!attack || !skill) throw Error("hero {} lacks its attack, or level {} of its skill", hero.id, rageSkillLevel);
    role.norAtkID = attack->id;
    role.skillAtkID = skill->id;
}

RoleSheet SetMyTeamRoleInfo(const PBPositionInfo& place, int position) {
    if (place.hid() <= 0) return Placeholder(place.hid(), position);
    RoleSheet role{.position = position, .isMine = true, .roleID = place.hid()};
    const auto hero = ConfigHero::Find(place.hid());
    // A hero without a row keeps just its id, slot and side; the bag is not asked about it.
    if (!hero) return role;

    const auto record = Session()->bagInfo->GetHeroInfo(hero->id);
    role.level = record->Level();
    role.resID = OwnHeroModel(*hero);
    CopyTraits(role, *hero);
    CopyFlyUpSkills(role, *hero, record->FlyUpId(), At(place.skill(), 0));
    CopyServerAttributes(role, place, *hero);
    if (Session()->CurrentFightTypeEnum == FightType::FAIRYLAND) Encourage(role, place);
    return role;
}

// Counts the worn pieces of each set, then grants the set's skills whose threshold is met. With
// three pieces of a set that has skills at two and four, only the first is granted.
void SetRoleJewel(RoleSheet& role, const PBPositionInfo& place) {
    OrderedMap<int, int> piecesBySet;
    for (const int uid : place.jewels()) {
        const auto jewel = Session()->bagInfo->allJewelinfodic.ValueOr(uid);
        // A negative id or a jewel that is not in the bag counts for no set.
        if (uid >= 0 && jewel) ++piecesBySet.FindOrAdd(ConfigJewel::Get(jewel->bid)->suitId);
    }
    for (const auto& [set, pieces] : piecesBySet) {
        const auto suit = ConfigJewelSuit::Get(set);
        for (const auto& [skillId, piecesNeeded] : suit->suitSkillNumber) {
            if (pieces < piecesNeeded) continue;
            if (SkillType{ConfigSkill::Get(skillId)->type} == SkillType::JEWELTIAN) {
                // There is one place for a skill of this type, so if several qualify the last one
                // reached stays.
                role.jewelAtkID = skillId;
            } else {
                role.passiveList.push_back(skillId);
            }
        }
    }
}

/// The levels that a pet's awakenings have added to its skill at this index.
int LevelsGained(const ConfigPet& pet, int awakenings, int skillIndex) {
    int levels = 0;
    for (int awake = 1; awake <= awakenings; ++awake) {
        // In an awakening's row `skillId` holds levels to add, not ids. Gains of 1, 0 and 2 over
        // three awakenings make 3, which `SkillId` reads as the fourth level since it counts from
        // 0; no awakening gives the first.
        levels += Required(DataManager::GetPetAwake(pet.awakeId, awake), "a pet's awakening").skillId[skillIndex];
    }
    return levels;
}

void SetRolePet(RoleSheet& role, const PBPositionInfo& place) {
    for (const int id : place.pets()) {
        if (id < 0) continue;
        const auto pet = ConfigPet::Get(id);
        const int awakenings = Session()->petPackInfo->pets.At(id)->Awake();
        for (int i = 0; i < pet->skillId.Count(); ++i) {
            const int group = pet->skillId[i];
            // A group of 0 or less is an empty place. It is skipped but still uses up its index,
            // so the later groups stay in line with the awakenings' columns.
            if (group > 0) role.passiveList.push_back(SkillId(group, LevelsGained(*pet, awakenings, i)));
        }
    }
}

void SetPassiveSkill(RoleSheet& role, const PBPositionInfo& place) {
    // The first entry is the level of the rage skill.
    for (int i = 1; i < place.skill_size(); ++i) {
        // From here on the entries are skill ids, used as they come; those of 0 or less are empty
        // places.
        if (place.skill(i) > 0) role.passiveList.push_back(place.skill(i));
    }
}

}  // namespace

// The later steps run for a placeholder or a hero without a row too, so they may rely on nothing
// but the message and the session.
RoleSheet OwnHero(const PBPositionInfo& place, int position) {
    RoleSheet role = SetMyTeamRoleInfo(place, position);
    SetRoleJewel(role, place);
    SetRolePet(role, place);
    SetPassiveSkill(role, place);
    return role;
}

RoleSheet SetRoleFairyLand(const protobuf::PBFightRole& hero) {
    // The slot is checked before it is shifted to the enemy's side, where slot 2 becomes position
    // `slotCount + 2`. A larger one would lie beyond both sides.
    if (hero.pos() < 0 || hero.pos() >= slotCount) throw Error("hero {} is in no slot: {}", hero.hid(), hero.pos());
    const auto row = ConfigHero::Get(hero.hid());
    RoleSheet role{
        .position = slotCount + hero.pos(),
        .roleID = hero.hid(),
        .level = hero.level(),
        .norAtkID = hero.noratk(),
        .skillAtkID = hero.skillatk(),
        .jewelAtkID = hero.jewelatk(),
        .passiveList = {hero.passivelist().begin(), hero.passivelist().end()},
    };
    CopyTraits(role, *row);
    CopyServerAttributes(role, hero, *row);
    return role;
}

}  // namespace lantern
