#pragma once

// The orders in which windows list things. Those that read a table throw for a record whose kind has no row.

#include "model/gear.h"

namespace protobuf {
class PBEquipInfo;
class PBItemInfo;
}  // namespace protobuf

namespace lantern {
struct ActivityInfo;
struct FriendInfo;
struct HeroInfo;
struct PetInfo;
}  // namespace lantern

namespace lantern::Database {

// For scripts that sort by themselves: -1 when `x` comes first, and else 1, also for a tie.
int SortProp(const Held<protobuf::PBItemInfo>& x, const Held<protobuf::PBItemInfo>& y);
int SortJewes(const Held<Jewelinfo>& x, const Held<Jewelinfo>& y);
int SortRunes(const Held<Runeinfo>& x, const Held<Runeinfo>& y);
int SortEquips(const Held<protobuf::PBEquipInfo>& x, const Held<protobuf::PBEquipInfo>& y);
int SortGemEquip(const Held<protobuf::PBEquipInfo>& x, const Held<protobuf::PBEquipInfo>& y);
int SortActivity(const Held<ActivityInfo>& x, const Held<ActivityInfo>& y);
/// Below 0 when `x` comes first, by the difference in the first key that tells them apart.
int SortPet(const Held<PetInfo>& x, const Held<PetInfo>& y);

// A sorted copy, in the order of the comparison above: the best first.
HeldList<protobuf::PBItemInfo> InDisplayOrder(const HeldList<protobuf::PBItemInfo>& items);
HeldList<Jewelinfo> InDisplayOrder(const HeldList<Jewelinfo>& jewels);
HeldList<Runeinfo> InDisplayOrder(const HeldList<Runeinfo>& runes);
HeldList<protobuf::PBEquipInfo> InDisplayOrder(const HeldList<protobuf::PBEquipInfo>& pieces);
HeldList<ActivityInfo> InDisplayOrder(const HeldList<ActivityInfo>& activities);
HeldList<PetInfo> InDisplayOrder(const HeldList<PetInfo>& pets);

// A sorted copy of what is offered to be used up: the least valuable first.
HeldList<Jewelinfo> InMaterialOrder(const HeldList<Jewelinfo>& jewels);
HeldList<Runeinfo> InMaterialOrder(const HeldList<Runeinfo>& runes);
HeldList<HeroInfo> InMaterialOrder(const HeldList<HeroInfo>& heroes);

/// Sorts in place: those online first, then guild mates before members of other guilds, then by power and relation.
void GetFriendInfoSort(HeldList<FriendInfo> friends);

}  // namespace lantern::Database
