#pragma once

#include <memory>

#include "battle/record.h"

namespace protobuf {
class PBRecordInfo;
}

namespace lantern {

/// The waves and steps that have been played, which the server checks at the end of a simulated battle.
class PlayedRecord {
public:
    void Clear() { sendRecordTurn_.Clear(); }
    void OpenWave(const RecordTurn& wave);
    /// Copies the entry list, since the start of the next wave still writes into the step.
    void AddStep(const RecordRound& step);

    /// The steps alone.
    protobuf::PBRecordInfo GetSendRecord() const;
    /// With the combatants too, so that it can be replayed.
    protobuf::PBRecordInfo GetSendRecordCreatePlayerFight() const;

private:
    List<std::shared_ptr<RecordTurn>> sendRecordTurn_;
};

}  // namespace lantern
