// The steps of a round. The sides act in turn, one combatant each, and the team skills get a step after each pair.

#include "battle/action.h"
#include "battle/battle.h"
#include "battle/casting.h"
#include "battle/constants.h"
#include "battle/moments.h"
#include "config/rows/global.h"

namespace lantern {
namespace {

// A cooldown of 3 is recorded as 2, since the count drops before it is written. Entries that have
// reached zero stay in the map and record nothing more.
void CountDownCooldowns(FightRole& role, bool nameTheSkill) {
    for (auto& [skillId, roundsLeft] : role.skillCDTime) {
        if (roundsLeft > 0) role.Record(RecordType::CD_CHANGE, nameTheSkill ? skillId : -1, --roundsLeft);
    }
}

}  // namespace

BattleStep Battle::Step() {
    OpenStep();
    // Closing a round takes a step of its own, in which no combatant acts.
    if (IsRoundOver()) {
        EndOfRound();
        // Must come after `EndOfRound`, because the cue is read from the round number that it has
        // just raised.
        return {recordRound_, CueOfNewRound()};
    }
    if (IsRoleStepDue()) {
        RoleStep();
    } else {
        UseAutoFormationSkill();
    }
    return {recordRound_};
}

// In round 1 the count goes 0, 1, 2 over two role steps; at 2 it is even and `useFormation_` is
// false, so the team skills are due, after which the flag lets the third role step through. A
// later round also starts at count 0, but opens with the team skills unless they had the last step
// before the round closed.
bool Battle::IsRoleStepDue() const {
    const bool waveOpens = count_ == 0 && round_ == 1;
    return waveOpens || count_ % 2 == 1 || useFormation_;
}

void Battle::RoleStep() {
    useFormation_ = false;
    ++count_;
    FightTeam& side = *curTeam_;
    // The turn passes on and the count rises even when this side has nobody left to act, so that
    // the sides keep alternating.
    curTeam_ = &Other(side);
    FightRole* actor = side.Next();
    if (!actor) return;

    counterRole = nullptr;
    if (StartRound(*actor)) {
        SetAtk(*actor);
    } else if (!actor->Has(BuffEffectType::NORAGE)) {
        // An actor that cannot act gains rage instead, but a counter-attack and the end of its
        // turn still follow.
        actor->ChangeRage(GlobalParam(CONST_ADD_RAGE));
    }
    CounterAttack(*actor);
    EndRound(*actor);
    SelFormationTarget(side);
}

void Battle::CounterAttack(FightRole& actor) {
    // `counterRole` stays set meanwhile, so that a counter-attack earns no other.
    if (counterRole && !counterRole->IsDead() && !counterRole->IsDisabled()) {
        // This is an ordinary cast, so the gates of `SetEventGroup`, such as the rage window, can
        // refuse it, and chaos or a taunt can still divert a skill of type NORMAL.
        SetEventGroup(*counterRole, counterRole->norAtkID, UseTime::ACTIVE, &actor);
    }
    counterRole = nullptr;
}

void Battle::SelFormationTarget(FightTeam& side) {
    side.formationRole->atkRole = Other(side).FormationTarget();
}

void Battle::UseAutoFormationSkill() {
    for (FightTeam* side : {curTeam_, &Other(*curTeam_)}) {
        if (const int skillId = side->AutoSkill()) skillUses_.push_back({skillId, turn_, round_, count_});
    }
    // Set even when neither side cast anything; otherwise the same step would stay due and no role
    // would act again.
    useFormation_ = true;
}

// The order matters. ROUND_END skills run under the old round number and before the cooldowns are
// counted down, so a cooldown of 2 set by one of them is at 1 when the next round begins.
// ROUND_START skills already see the new number, and replacement heroes enter only after those
// skills have run.
void Battle::EndOfRound() {
    SelFirstAtk();
    CheckEventGroup(*this, UseTime::ROUND_END);
    RoundEndBuffCheck();
    ClearAllCD();
    count_ = 0;
    ++round_;
    AddRecord(0, RecordType::ROUND_CHANGE, round_);
    CheckEventGroup(*this, UseTime::ROUND_START);
    if (round_ == 3) CheckEventGroup(*this, UseTime::ROUND3);
    if (turn_ == setup_.replacement.turn && round_ == setup_.replacement.round) ReplaceHero();
}

void Battle::SelFirstAtk() {
    curTeam_ = &attackers_;
    attackers_.BeginRound();
    defenders_.BeginRound();
}

void Battle::RoundEndBuffCheck() {
    for (const FightTeam* side : {&attackers_, &defenders_}) {
        side->ForEachLiving([](FightRole& role) {
            role.statusBuffer.OnTrigger(BuffEffectType::CHANGE_VALUE, static_cast<int>(ChangeTime::RoundEnd));
            role.statusBuffer.OnRemove(BuffDelType::SKILL_END);
        });
    }
}

// Only the living fighters count down, while the formation role of each side does so regardless.
void Battle::ClearAllCD() {
    for (const FightTeam* side : {&attackers_, &defenders_}) {
        side->ForEachLiving([](FightRole& role) {
            role.skillRoundCount.clear();
            CountDownCooldowns(role, /*nameTheSkill=*/false);
        });
        CountDownCooldowns(*side->formationRole, /*nameTheSkill=*/true);
    }
}

void Battle::ReplaceHero() {
    constexpr int joinsFirstSide = 1;
    for (const RoleSheet& sheet : setup_.replacement.heroes) {
        FightRole& hero = Enlist(sheet);
        // The hero that stood here loses only its slot. It stays in `roles_`, so pointers to it
        // remain valid.
        At(attackers_.team, hero.position) = &hero;
        hero.Record(RecordType::CHANGEROLE, hero.roleID, joinsFirstSide);
        hero.Record(RecordType::RAGE_CHANGE, 0, hero.rage);
    }
}

GuideCue Battle::CueOfNewRound() const {
    if (round_ == 2 && turn_ == 1) return GuideCue::SecondRoundOfFirstWave;
    if (round_ == 2 && turn_ == 2) return GuideCue::SecondRoundOfSecondWave;
    return GuideCue::None;
}

}  // namespace lantern
