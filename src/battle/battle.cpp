/*
 * Sets up the roles and sides of a battle and keeps the books that the rules write to: the damage
 * tallies, the entries of the current step and the nesting depth. Roles are owned by `roles_`, and
 * the teams only point into it. `OpenStep` puts a new round record in place, and `AddRecord`
 * appends to whichever record is current, so a step has to be opened before its entries are
 * written.
 */
#include "battle/battle.h"

#include "base/error.h"

namespace lantern {
namespace {

// Both lie far beyond any battle that ends.
constexpr int deepestNesting = 400;
constexpr int longestStep = 100'000;

}  // namespace

Battle::Battle(BattleSetup setup, SyncRandom generator) : random(generator), setup_(std::move(setup)) {
    // `Tally` adds to these maps in place, so the battle works on its own clones and the set-up
    // can start another battle.
    setup_.damDic = setup_.damDic.Clone();
    setup_.enemyDamDic = setup_.enemyDamDic.Clone();
    attackers_ = Enlist(setup_.attackers);
    defenders_ = Enlist(setup_.defenders);
}

FightRole& Battle::Enlist(const RoleSheet& sheet) {
    const bool onField = sheet.position >= 0 && sheet.position < 2 * slotCount;
    if (!onField && !IsFormationPosition(sheet.position)) {
        throw Error("role {} stands at {}, which is no position", sheet.roleID, sheet.position);
    }
    // A deque that grows at its end keeps references to its elements valid, which the team
    // pointers rely on.
    return roles_.emplace_back(*this, sheet);
}

FightTeam Battle::Enlist(const TeamSetup& setup) {
    FightTeam side;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (setup.team[slot]) side.team[slot] = &Enlist(*setup.team[slot]);
    }
    side.formationRole = &Enlist(setup.formationRole);
    side.skillList = setup.skillList;
    return side;
}

FightTeam& Battle::GetTargetTeam(const FightRole& role, AtkTarget side) {
    // For a role with `isMine` false, SELF gives false == true and so the defenders; the other
    // side gives false == false and so the attackers.
    return role.isMine == (side == AtkTarget::SELF) ? attackers_ : defenders_;
}

void Battle::AddFormationEnergy(const FightRole& role, int energy) {
    GetTargetTeam(role, AtkTarget::SELF).formationRole->ChangeRage(energy);
}

void Battle::Tally(const FightRole& striker, int64_t damage) {
    (striker.isMine ? setup_.damDic : setup_.enemyDamDic).FindOrAdd(striker.roleID) += damage;
}

void Battle::OpenStep() {
    // A new object instead of a cleared one, because the caller may still hold the record of the
    // step before.
    recordRound_ = std::make_shared<RecordRound>();
}

std::shared_ptr<RecordAttack> Battle::AddRecord(int position, RecordType type, int64_t delta, int64_t last) {
    if (recordRound_->attacks.Count() >= longestStep) throw Error("a step of the battle does not end");
    auto entry = std::make_shared<RecordAttack>();
    entry->position = static_cast<uint8_t>(position);
    entry->type = type;
    entry->delta = delta;
    entry->last = last;
    recordRound_->attacks.Add(entry);
    return entry;
}

Battle::Nesting::Nesting(Battle& battle) : battle_(battle) {
    // Throws before counting: a constructor that throws gets no destructor call, so a depth raised
    // first would never come down again.
    if (battle.depth_ >= deepestNesting) throw Error("skills or buffs trigger each other without end");
    ++battle.depth_;
}

}  // namespace lantern
