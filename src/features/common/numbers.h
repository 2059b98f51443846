#pragma once

// Ids, flag words and large numbers.

#include <cstdint>
#include <string>

#include "base/list.h"
#include "config/id_range.h"

namespace lantern::CommonFunManager {

/// Whether the hero is a lead character.
constexpr bool CheckIsPlayer(int heroID) {
    return InRange(heroID, IDMIN_HERO, IDMAX_LEAD);
}
/// Whether the role is a hero rather than a monster.
constexpr bool CheckHeroMonster(int roleID) {
    return InRange(roleID, IDMIN_HERO, IDMAX_HERO);
}
/// The kind of an id: its ten thousands.
constexpr int GetIDType(int id) {
    return id < IDMIN_ITEM ? 0 : id / IDMIN_ITEM;
}

// The bits of a flag word are 0 to 31. Setting one takes its index modulo 32, so any index names a bit; asking about
// an index outside them answers false.
constexpr int SetIntValue(int flags, int index) {
    constexpr int lastBit = 31;
    return flags | 1 << (index & lastBit);
}
constexpr bool GetIntValue(int flags, int index) {
    return index >= 0 && index < 32 && (flags >> index & 1) != 0;
}
/// The lowest `bitnum` bits as 1 and 0, the lowest first.
List<int> getbitnum(int typenum, int bitnum);

/// In full below a million, and in whole ten thousands from there on.
std::string GetTenThousandNum(int64_t num);
/// The level of a friendship, and the relation at which the next begins; at the top level, where that one does.
List<int> GetFriendRelationInfo(int relation);
/// Whether the player has this much stamina.
bool CheckVitEnough(int cost);

}  // namespace lantern::CommonFunManager
