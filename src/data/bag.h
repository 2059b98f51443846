#pragma once

// The lists of the bag windows. Each call builds a new list of the session's own records.

#include "model/bag_info.h"

namespace lantern::Database {

/// For an item that the bag lacks, a new record with a count of 0.
Held<protobuf::PBItemInfo> GetItemInfoByID(int itemID);
/// Whether the bag has a record of the item, with at least this count.
bool BagHolds(int itemID, int count);
HeldList<protobuf::PBItemInfo> GetAllItemInfoTable();
/// Leaves out the items that have no row.
PackProps GetPackAllItemInfoTable();

HeldList<protobuf::PBEquipInfo> GetAllEquipInfoTable();

HeldList<Jewelinfo> GetAllJewelInfoTabel();
packjewels GetpackJewels();
/// The `typenum` of `GetJewelUpstarChoosetab`.
enum MaterialQuality { belowTarget = 1, upToTarget };
/// The jewels that may be used up to raise the target's star.
HeldList<Jewelinfo> GetJewelUpstarChoosetab(int targetid, int typenum);
/// The spare jewels that have been raised.
HeldList<Jewelinfo> GetJewelBagAllInfo();
/// The spare jewels without a star.
HeldList<Jewelinfo> GetJewelBagAllResolveInfo();
/// The other jewels of this one's kind that are spare and unraised, in the bag's order.
HeldList<Jewelinfo> BaseJewelsFor(int uid);
bool IsJewelCanDecompose(const Held<Jewelinfo>& info);
bool IsJewelCanReborn(const Held<Jewelinfo>& info);

HeldList<Runeinfo> GetAllRuneInfoTabel();
packRunes GetpackRunes();
HeldList<Runeinfo> GetAllTeamRunes();
/// The unworn runes that have been raised.
HeldList<Runeinfo> GetRuneBagAllInfo();
HeldList<Runeinfo> GetRuneBagCanDecomposeInfo();
// The unraised runes of the kind `id` other than `uid`, worn or not.
/// Refills `GameData::allbaseRune` with their kind, once for each.
List<int> GetRunenum(int id, int uid);
/// Refills `GameData::allbaseOnlyRune` with their uids.
List<int> GetRuneOnlynum(int id, int uid);

}  // namespace lantern::Database
