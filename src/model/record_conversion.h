#pragma once

#include <memory>

#include "battle/record.h"

namespace protobuf {
class PBRecordInfo;
class PBRecordTurn;
}  // namespace protobuf

namespace lantern {

/// One wave of a server's battle record, with the attackers' models looked up. An attacker that no table knows is
/// logged and left out. Throws for an attacking lead hero when the record has no team to take its fashion from.
std::shared_ptr<RecordTurn> WaveFromWire(const protobuf::PBRecordTurn& wave, const protobuf::PBRecordInfo& record);

/// The steps of each wave, as the end-fight request carries them.
void StepsToWire(const List<std::shared_ptr<RecordTurn>>& waves, protobuf::PBRecordInfo& record);
/// Adds what a replay needs beside the steps: each wave's combatants and team skills. Formation roles are left out.
void RolesToWire(const List<std::shared_ptr<RecordTurn>>& waves, protobuf::PBRecordInfo& record);

}  // namespace lantern
