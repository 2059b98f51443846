#pragma once

// A piece of equipment stays the message that the server sent. These name what it holds.

#include "config/rows/equipment.h"
#include "net/messages/item.pb.h"

namespace lantern {

inline constexpr int equipSlotCount = 4;

inline ConfigEquipment::Ptr KindOf(const protobuf::PBEquipInfo& piece) {
    return ConfigEquipment::Get(piece.bid());
}
/// Its place in a position's `equips`.
inline int SlotOf(const protobuf::PBEquipInfo& piece) {
    return KindOf(piece)->index;
}
inline int LevelOf(const protobuf::PBEquipInfo& piece) {
    return At(piece.attrs(), 0);
}
inline int StarOf(const protobuf::PBEquipInfo& piece) {
    return At(piece.attrs(), 3);
}
inline bool IsWorn(const protobuf::PBEquipInfo& piece) {
    return !piece.use().empty();
}

}  // namespace lantern
