#pragma once

// Heroes whose attributes the server has computed.

#include "battle/battle_setup.h"

namespace protobuf {
class PBFightRole;
class PBPositionInfo;
}  // namespace protobuf

namespace lantern {

/// A hero of the player's team. Its passives are those of its jewel sets, then of its pets, then its own.
RoleSheet OwnHero(const protobuf::PBPositionInfo& place, int position);

/// A hero of a fairyland opponent.
RoleSheet SetRoleFairyLand(const protobuf::PBFightRole& hero);

}  // namespace lantern
