/*
 * Translates battle records between the server's messages and the battle's own structs. Reading
 * goes wave by wave through WaveFromWire, which converts the combatants and rounds and finds each
 * attacker's model. Writing comes in two parts, StepsToWire for the rounds and RolesToWire for the
 * combatants and formations; both write into the same turnlist entries, matched by index. Both
 * append, so a second run of either on one message would double its part.
 */
#include "model/record_conversion.h"

#include <algorithm>
#include <optional>

#include "base/held.h"
#include "base/log.h"
#include "battle/position.h"
#include "config/id_range.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "net/message_fields.h"
#include "net/messages/record.pb.h"

namespace lantern {
namespace {

/// This boss is shown at three times its size.
constexpr int giantRoleId = 20197;
// Relative to naturalScale, so the boss stays three times as large if the natural size changes.
constexpr int giantScale = 3 * naturalScale;

/// The fashion of the wave's first player, or else that of the side's first.
int LeadModel(const protobuf::PBRecordTurn& wave, const protobuf::PBRecordInfo& record) {
    // A wave without players searches for pid 0. When no team has that pid, the first team's
    // fashion is used.
    const int pid = wave.pids().empty() ? 0 : wave.pids(0);
    const auto team = std::ranges::find(record.myteam(), pid, &protobuf::PBRecordTeamInfo::pid);
    // A fashion of 0 counts as none and falls through to the first team, just like a player who is
    // not found.
    if (team != record.myteam().end() && team->fashion() != 0) return team->fashion();
    // Has to come before myteam(0), which may not be read on an empty list.
    if (record.myteam().empty()) throw Error("the battle record has a lead hero but no team");
    return record.myteam(0).fashion();
}

// Gives nothing for an id without a row, after logging it, and the caller then drops the attacker.
std::optional<int> AttackerModel(int roleId, const protobuf::PBRecordTurn& wave, const protobuf::PBRecordInfo& record) {
    // The lead range starts at the same IDMIN_HERO as the hero range, so it is tested first;
    // otherwise an id in both would be looked up in the hero table.
    if (InRange(roleId, IDMIN_HERO, IDMAX_LEAD)) return LeadModel(wave, record);
    if (InRange(roleId, IDMIN_HERO, IDMAX_HERO)) {
        if (const auto hero = ConfigHero::Find(roleId)) return hero->resourceID;
        LogError("Can't find hero id:{}", roleId);
    } else {
        if (const auto monster = ConfigMonster::Find(roleId)) return monster->resourceID;
        LogError("Can't find monster id:{}", roleId);
    }
    return std::nullopt;
}

// The wire's numbers are wider than the record's, which keeps their low bits.

Held<RecordRole> RoleFromWire(const protobuf::PBRecordRole& role) {
    // A position of 260, for example, becomes 4 in the 8-bit field. The model and the scale are
    // not set here; WaveFromWire adds them where they apply.
    return Hold(RecordRole{.position = static_cast<uint8_t>(role.position()),
                           .roleId = role.roleid(),
                           .fullHP = role.fullhp(),
                           .initHP = role.inithp(),
                           .initRage = static_cast<int16_t>(role.initrage()),
                           .jewels = ToList(role.jewels())});
}

// Keeps the attacks in the order sent. The defenders' positions are narrowed to 8 bits like the
// attacker's.
Held<RecordRound> StepFromWire(const protobuf::PBRecordRound& step) {
    RecordRound round;
    for (const auto& entry : step.attacks()) {
        round.attacks.Add(Hold(RecordAttack{.position = static_cast<uint8_t>(entry.position()),
                                            .type = static_cast<RecordType>(entry.type()),
                                            .defender = List<uint8_t>::From(entry.defender()),
                                            .delta = entry.delta(),
                                            .last = entry.last()}));
    }
    return Hold(round);
}

// Appends to the wire round without clearing it, so the caller passes a newly added one.
void StepToWire(const RecordRound& step, protobuf::PBRecordRound& wire) {
    for (const auto& entry : step.attacks) {
        protobuf::PBRecordAttack& attack = *wire.add_attacks();
        attack.set_position(entry->position);
        attack.set_type(static_cast<int>(entry->type));
        attack.mutable_defender()->Add(entry->defender.begin(), entry->defender.end());
        attack.set_delta(entry->delta);
        attack.set_last(entry->last);
    }
}

// Writes one side's roles in order. Jewels, model and scale are not sent.
void SideToWire(const List<std::shared_ptr<RecordRole>>& roles,
                google::protobuf::RepeatedPtrField<protobuf::PBRecordRole>& wire) {
    for (const auto& role : roles) {
        // Positions from 0 to 2 * slotCount - 1 are written; the formation roles lie above them
        // and are skipped.
        if (role->position >= 2 * slotCount) continue;
        protobuf::PBRecordRole& added = *wire.Add();
        added.set_position(role->position);
        added.set_roleid(role->roleId);
        added.set_fullhp(role->fullHP);
        added.set_inithp(role->initHP);
        added.set_initrage(role->initRage);
    }
}

// Finds wave `index`, or appends it when the message ends just before it. The index may not exceed
// the current size, since one call adds only one entry; the callers keep to this by counting up
// from 0. Whichever of them runs first creates the entries, and the other finds them here.
protobuf::PBRecordTurn& WireWave(protobuf::PBRecordInfo& record, int index) {
    return index < record.turnlist_size() ? *record.mutable_turnlist(index) : *record.add_turnlist();
}

}  // namespace

std::shared_ptr<RecordTurn> WaveFromWire(const protobuf::PBRecordTurn& wave, const protobuf::PBRecordInfo& record) {
    RecordTurn turn{.atkFormation = ToList(wave.atkformation()),
                    .defFormation = ToList(wave.defformation()),
                    .pids = ToList(wave.pids())};
    for (const auto& attacker : wave.attacker()) {
        // The model is looked up before the role is added, so an unknown attacker leaves no
        // half-filled role behind.
        if (const auto model = AttackerModel(attacker.roleid(), wave, record)) {
            turn.attacker.Add(RoleFromWire(attacker));
            turn.attacker.Last()->resourceID = *model;
        }
    }
    // Defenders are all kept, whatever their id, and get no model here.
    for (const auto& defender : wave.defender()) {
        turn.defender.Add(RoleFromWire(defender));
        if (defender.roleid() == giantRoleId) turn.defender.Last()->scale = giantScale;
    }
    for (const auto& step : wave.rounds()) turn.rounds.Add(StepFromWire(step));
    return Hold(turn);
}

// With two waves and an empty turnlist this adds two entries; after RolesToWire it fills the two
// that are there.
void StepsToWire(const List<std::shared_ptr<RecordTurn>>& waves, protobuf::PBRecordInfo& record) {
    for (int i = 0; i < waves.Count(); ++i) {
        protobuf::PBRecordTurn& wire = WireWave(record, i);
        for (const auto& step : waves[i]->rounds) StepToWire(*step, *wire.add_rounds());
    }
}

void RolesToWire(const List<std::shared_ptr<RecordTurn>>& waves, protobuf::PBRecordInfo& record) {
    for (int i = 0; i < waves.Count(); ++i) {
        protobuf::PBRecordTurn& wire = WireWave(record, i);
        SideToWire(waves[i]->attacker, *wire.mutable_attacker());
        SideToWire(waves[i]->defender, *wire.mutable_defender());
        wire.mutable_atkformation()->Add(waves[i]->atkFormation.begin(), waves[i]->atkFormation.end());
        wire.mutable_defformation()->Add(waves[i]->defFormation.begin(), waves[i]->defFormation.end());
    }
}

}  // namespace lantern
