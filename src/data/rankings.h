#pragma once

#include "model/fight_result.h"
#include "model/mice_rank.h"

namespace protobuf {
class PBMoleRankItemInfo;
}

namespace lantern::Database {

/// The own side's heroes of the last replayed fight, by falling damage. Each damage entry makes one line, also when its
/// player has several teams: a line for every team searched would show one hero's damage twice.
HeldList<FightResultDam> GetDamRank();
/// The server's lines, in their order, with their awards.
HeldList<HitMiceRankInfo> GetMiceRank(const HeldList<protobuf::PBMoleRankItemInfo>& items);

}  // namespace lantern::Database
