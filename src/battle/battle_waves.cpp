// How a wave starts, ends and gives way to the next.

#include "battle/battle.h"
#include "battle/moments.h"

namespace lantern {
namespace {

bool HealsBetweenWaves(FightType type) {
    return type == FightType::NORMAL || type == FightType::MINESWEEPER || type == FightType::ELITEDUNGEON;
}

// The list must not be empty, which `CheckEnd` tests before each call.
TeamSetup TakeFirst(std::vector<TeamSetup>& waiting) {
    TeamSetup first = std::move(waiting.front());
    waiting.erase(waiting.begin());
    return first;
}

std::shared_ptr<RecordRole> RecordOf(const FightRole& role) {
    return std::make_shared<RecordRole>(RecordRole{
        .position = static_cast<uint8_t>(role.position),
        .resourceID = role.resID,
        .roleId = role.roleID,
        .fullHP = role.maxHP,
        .initHP = role.curHP,
        .initRage = static_cast<int16_t>(role.rage),
        .scale = role.scale,
    });
}

List<std::shared_ptr<RecordRole>> RecordOf(const FightTeam& side) {
    List<std::shared_ptr<RecordRole>> roles;
    for (const FightRole* role : side.team) {
        if (role) roles.Add(RecordOf(*role));
    }
    const auto formation = RecordOf(*side.formationRole);
    // The formation role is listed under its model id: a `resID` of 7 ends up as `roleId` 7 with
    // `resourceID` 0.
    formation->roleId = std::exchange(formation->resourceID, 0);
    roles.Add(formation);
    return roles;
}

}  // namespace

void Battle::Start() {
    ClearAllCD();  // its entries land in the last step of the wave before
    SelFirstAtk();
    attackers_.BeginWave();
    defenders_.BeginWave();
    OpenStep();
    CheckEventGroup(*this, UseTime::BATTLE_START);
    CheckEventGroup(*this, UseTime::ROUND_START);
    // The formation roles are aimed after the opening skills, which can already have changed the
    // field.
    SelFormationTarget(attackers_);
    SelFormationTarget(defenders_);
    useFormation_ = false;
}

FightResult Battle::Outcome() const {
    // With a limit of 20, round 20 is still played and the wave is lost once the counter reaches
    // 21, even if the last defender fell in round 20, unless `CheckEnd` was asked in between.
    if (round_ > setup_.roundLimit) return FightResult::FAIL;
    if (defenders_.IsWipedOut()) return FightResult::WIN;  // even when nobody at all is left
    return attackers_.IsWipedOut() ? FightResult::FAIL : FightResult::NONE;
}

FightResult Battle::CheckEnd() {
    // Counted before a waiting team can replace `attackers_`, so that the number is that of the
    // team that fought.
    failCount_ = attackers_.DeadCount();
    const FightResult outcome = Outcome();
    // A loss by the round limit stays true until `NextWave` resets the round, so calling this
    // twice in a row would use up a second waiting team.
    if (outcome == FightResult::FAIL && !setup_.attackerList.empty()) {
        attackers_ = Enlist(TakeFirst(setup_.attackerList));
        return FightResult::NEXT;
    }
    if (outcome == FightResult::WIN && !setup_.defenderList.empty()) {
        defenders_ = Enlist(TakeFirst(setup_.defenderList));
        return FightResult::NEXT;
    }
    return outcome;
}

void Battle::setNextTurn() {
    ++turn_;
    round_ = 1;
    count_ = 0;
}

WaveChange Battle::NextWave() {
    setNextTurn();
    // Replaces the formation role even when the defenders survived and a new first side came in,
    // so the enemy's energy starts again from the set-up.
    defenders_.formationRole = &Enlist(setup_.defenders.formationRole);
    // Initialisers run in the order written, so the wave is recorded before the rest changes rage
    // and hp. `Start` must follow both, for its opening skills act on the rested roles.
    WaveChange change{.wave = WaveRecord(), .rested = RestAttackers()};
    Start();
    return change;
}

std::vector<RestedRole> Battle::RestAttackers() {
    std::vector<RestedRole> rested;
    // The dead get no entry. After a lost wave these are the members of the team that has just
    // come in.
    attackers_.ForEachLiving([&](FightRole& role) {
        rested.push_back({.position = role.position, .rage = role.InitRoleAttr()});
        if (HealsBetweenWaves(setup_.type)) rested.back().hp = role.AddTurnHp();
    });
    return rested;
}

std::shared_ptr<RecordTurn> Battle::WaveRecord() const {
    return std::make_shared<RecordTurn>(RecordTurn{
        .attacker = RecordOf(attackers_),
        .atkFormation = List<int>(attackers_.skillList),
        .defender = RecordOf(defenders_),
    });
}

}  // namespace lantern
