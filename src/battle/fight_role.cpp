/*
 * Keeps a combatant's hp, rage and attributes. Changes made by skills and buffs enter through
 * AddValue or changeHP; the latter bounds the hp, records the change and, at 0, tries a revival
 * before the role counts as dead. The two resets between waves write the fields directly and
 * record nothing. Reading a final value is not passive either, as it runs buffs.
 */
#include "battle/fight_role.h"

#include <algorithm>

#include "base/checked.h"
#include "battle/battle.h"
#include "battle/constants.h"
#include "battle/moments.h"
#include "config/rows/global.h"

namespace lantern {
namespace {

/// Whether `id` is `attribute` or the flat addition to it.
bool Addresses(FightValue id, FightValue attribute) {
    // An attribute has two ids, its own and a second one offset by firstAddedId. Both must be
    // caught, or a flat addition to hp or rage would end up in the attribute table.
    return id == attribute || static_cast<int>(id) == Attributes::firstAddedId + static_cast<int>(attribute);
}

}  // namespace

int64_t FightRole::HpShare() const {
    // Multiplied before dividing, since curHP / maxHP in whole numbers would be 0 for a wounded
    // role.
    return maxHP == 0 ? 0 : Divide(curHP * fullRate, maxHP);
}

bool FightRole::isCanChoose(const FightRole& chooser) const {
    if (IsDead()) return false;
    // Hiding works against the other side alone, and a chooser with NOHIDE sees through it.
    return isMine == chooser.isMine || !Has(BuffEffectType::HIDE) || chooser.Has(BuffEffectType::NOHIDE);
}

int64_t FightRole::GetFinalValue(FightValue id) {
    // Summed before curHP is read, even for HEALTH, because the buffs it runs may change the hp.
    const int64_t bonus = statusBuffer.Sum(BuffEffectType::HPVALUE, static_cast<int>(id));
    return id == FightValue::HEALTH ? curHP : attributes.Final(id, bonus);
}

void FightRole::AddValue(FightValue id, int amount) {
    if (Addresses(id, FightValue::HEALTH)) {
        // CUREDOWN weakens gains; losses go through in full.
        changeHP(amount > 0 ? AfterCureDown(amount) : amount);
    } else if (Addresses(id, FightValue::RAGE)) {
        GainRage(amount);
    } else {
        attributes.Add(id, amount);
    }
}

int FightRole::AfterCureDown(int heal) {
    const int64_t cureDown = statusBuffer.Sum(BuffEffectType::CUREDOWN);
    if (cureDown <= 0) return heal;
    // In 32 bits, as on the server: a large heal wraps.
    return std::max(heal - heal * static_cast<int>(cureDown) / fullRate, 0);
}

int64_t FightRole::HpWithinBounds(int64_t hp) const {
    return std::max<int64_t>(std::min(hp, maxHP), 0);
}

bool FightRole::changeHP(int64_t change, bool critical) {
    curHP = HpWithinBounds(curHP + change);
    // Records the change asked for, not the part that fitted: at 50 hp, a loss of 80 is written as
    // -80 with 0 left.
    Record(critical ? RecordType::HP_CRICHANGE : RecordType::HP_CHANGE, change, curHP);
    return IsDead() && DieUnlessRevived();
}

void FightRole::setPerHP(int64_t share) {
    // Passed on as a difference so that it is recorded and can kill like other changes.
    changeHP(HpWithinBounds(Scaled(maxHP, share)) - curHP);
}

bool FightRole::DieUnlessRevived() {
    // The revival heals from inside this trigger; SELF_DIE is raised only when none took place.
    if (statusBuffer.OnTrigger(BuffEffectType::RELIVE)) return false;
    CheckEventGroup(*this, UseTime::SELF_DIE);
    return true;
}

void FightRole::ChangeRage(int change) {
    rage = std::max(std::min(rage + change, maxRage), 0);
    Record(RecordType::RAGE_CHANGE, change, rage);
}

void FightRole::GainRage(int change) {
    if (change < 0 || !Has(BuffEffectType::NORAGE)) ChangeRage(change);
}

int FightRole::InitRoleAttr() {
    rage = initRange;
    skillCDTime.clear();
    statusBuffer.clearAllBuff();
    attributes.clearTmpValue();
    return rage;
}

int64_t FightRole::AddTurnHp() {
    curHP = std::min(maxHP, curHP + Scaled(maxHP, GlobalParam(CONST_TURN_ADDHP)));
    return curHP;
}

void FightRole::Record(RecordType type, int64_t delta, int64_t last) {
    battle.AddRecord(position, type, delta, last);
}

}  // namespace lantern
