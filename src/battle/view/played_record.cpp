#include "battle/view/played_record.h"

#include "battle/position.h"
#include "net/messages/record.pb.h"

namespace lantern {
namespace {

void Write(const RecordAttack& entry, protobuf::PBRecordAttack& out) {
    out.set_type(static_cast<int>(entry.type));
    out.set_position(entry.position);
    out.set_delta(entry.delta);
    out.set_last(entry.last);
    for (const uint8_t target : entry.defender) out.add_defender(target);
}

void Write(const List<std::shared_ptr<RecordRole>>& roles, google::protobuf::RepeatedPtrField<protobuf::PBRecordRole>& out) {
    for (const auto& role : roles) {
        if (role->position >= attackerFormationPosition) continue;
        protobuf::PBRecordRole& written = *out.Add();
        written.set_roleid(role->roleId);
        written.set_position(role->position);
        written.set_initrage(role->initRage);
        written.set_inithp(role->initHP);
        written.set_fullhp(role->fullHP);
    }
}

}  // namespace

void PlayedRecord::OpenWave(const RecordTurn& wave) {
    sendRecordTurn_.Add({.attacker = wave.attacker.Clone(),
                         .atkFormation = wave.atkFormation.Clone(),
                         .defender = wave.defender.Clone(),
                         .defFormation = wave.defFormation.Clone(),
                         .rounds = wave.rounds.Clone()});
}

void PlayedRecord::AddStep(const RecordRound& step) {
    sendRecordTurn_.Last().rounds.Add(std::make_shared<RecordRound>(RecordRound{step.attacks.Clone()}));
}

protobuf::PBRecordInfo PlayedRecord::GetSendRecord() const {
    protobuf::PBRecordInfo record;
    for (const RecordTurn& wave : sendRecordTurn_) {
        protobuf::PBRecordTurn& turn = *record.add_turnlist();
        for (const auto& step : wave.rounds) {
            protobuf::PBRecordRound& round = *turn.add_rounds();
            for (const auto& entry : step->attacks) Write(*entry, *round.add_attacks());
        }
    }
    return record;
}

protobuf::PBRecordInfo PlayedRecord::GetSendRecordCreatePlayerFight() const {
    protobuf::PBRecordInfo record = GetSendRecord();
    for (int i = 0; i < sendRecordTurn_.Count(); ++i) {
        Write(sendRecordTurn_[i].attacker, *record.mutable_turnlist(i)->mutable_attacker());
        Write(sendRecordTurn_[i].defender, *record.mutable_turnlist(i)->mutable_defender());
    }
    return record;
}

}  // namespace lantern
