/*
 * Copies the waves and steps of a battle as they are played, and turns them into a wire message on
 * request. OpenWave has to come before AddStep, which writes to the last wave.
 */
#include "battle/view/played_record.h"

#include "model/record_conversion.h"
#include "net/messages/record.pb.h"

namespace lantern {

void PlayedRecord::OpenWave(const RecordTurn& wave) {
    // A replaced hero is added to the lists of the wave on show.
    sendRecordTurn_.Add(
        std::make_shared<RecordTurn>(RecordTurn{.attacker = wave.attacker.Clone(), .defender = wave.defender.Clone()}));
}

void PlayedRecord::AddStep(const RecordRound& step) {
    sendRecordTurn_.Last()->rounds.Add(std::make_shared<RecordRound>(RecordRound{step.attacks.Clone()}));
}

protobuf::PBRecordInfo PlayedRecord::GetSendRecord() const {
    protobuf::PBRecordInfo record;
    StepsToWire(sendRecordTurn_, record);
    return record;
}

protobuf::PBRecordInfo PlayedRecord::GetSendRecordCreatePlayerFight() const {
    protobuf::PBRecordInfo record = GetSendRecord();
    // The message already holds the steps, and the combatants of the same waves join them.
    RolesToWire(sendRecordTurn_, record);
    return record;
}

}  // namespace lantern
