/*
 * Gives scripts access to the player's items, gems, equipment, jewels and runes through the
 * `Database` facade. Prepared lists and sorting come from Database functions, while single records
 * are looked up by id in the maps of the session's BagInfo. Two display flags can be read and
 * written through one shared template, and results that hold records are turned into Lua tables.
 */
#include "data/bag.h"
#include "data/orders.h"
#include "data/session.h"
#include "net/messages/common.pb.h"
#include "net/messages/item.pb.h"
#include "platform/lua/binding.h"

namespace lantern {
namespace {

// Asks the session anew on each call, so functions that are bound once still work on the current
// bag.
Held<BagInfo> Bag() {
    return Session()->bagInfo;
}

// The flag is a template argument, so each setting becomes a plain function of its own whose
// address can be bound. Called with (true, false) it stores false and returns false; called with
// (false, true) it ignores the second value and returns what is stored.
template <bool BagInfo::*flag>
bool GetOrSet(bool set, bool value) {
    if (set) *Bag().*flag = value;
    return *Bag().*flag;
}

/// The records for a `count` of 0, and else the uids of the first `count`.
lua::Table GetBagAllJewel(int id, int count) {
    const auto jewels = Database::BaseJewelsFor(id);
    // The kind of element depends on the count: whole records for 0, plain numbers otherwise.
    if (count == 0) return lua::ToTable(jewels);
    List<int> uids;
    for (const auto& jewel : jewels) {
        // With a count of 2 and five jewels, the first two uids are added and the other three
        // passed over. A count above the number of jewels gives all uids, a negative one an empty
        // table.
        if (uids.Count() < count) uids.Add(jewel->uid);
    }
    return lua::ToTable(uids);
}

}  // namespace

SCRIPT_BINDINGS(Bag) {
    // Equipment, jewels and runes are looked up with At, items and gems with ValueOr. IsHaveEquip,
    // IsHaveJew and IsHaveRune test the same maps that the At lookups use, so a script can ask
    // before it fetches.
    lua::Facade(state, "Database")
        .Op("GetItemInfoByID", lua::AsTable(&Database::GetItemInfoByID))
        .Op("GetAllItemInfoTable", lua::AsTable(&Database::GetAllItemInfoTable))
        .Op("GetPackAllItemInfoTable", lua::AsTable(&Database::GetPackAllItemInfoTable))
        .Op("GetItemInfoTable", [](int id) { return lua::ToTable(Bag()->allPropInfo.ValueOr(id)); })
        .Op("GetAllGemInfoTable", [] { return lua::ToTable(Bag()->allGemInfo.Values()); })
        .Op("GetGemInfoTabel", [](int id) { return lua::ToTable(Bag()->allGemInfo.ValueOr(id)); })
        .Op("GetAllEquipInfoTable", lua::AsTable(&Database::GetAllEquipInfoTable))
        .Op("GetEquipInfoTable", [](int id) { return lua::ToTable(Bag()->allEquipInfo.At(id)); })
        .Op("GetEquipInfoByID", [](int) { return Held<protobuf::PBEquipInfo>(); })  // deliberately nothing
        .Op("IsHaveEquip", [](int id) { return Bag()->allEquipInfo.Contains(id); })
        .Op("GetAllJewelInfoTabel", lua::AsTable(&Database::GetAllJewelInfoTabel))
        .Op("GetpackJewels", lua::AsTable(&Database::GetpackJewels))
        .Op("GetJewelUpstarChoosetab", lua::AsTable(&Database::GetJewelUpstarChoosetab))
        .Op("GetJewelBagAllInfo", lua::AsTable(&Database::GetJewelBagAllInfo))
        .Op("GetJewelBagAllResolveInfo", lua::AsTable(&Database::GetJewelBagAllResolveInfo))
        .Op("GetBagAllJewel", &GetBagAllJewel)
        .Op("GetJewelInfoTable", [](int id) { return lua::ToTable(Bag()->allJewelinfodic.At(id)); })
        .Op("IsHaveJew", [](int id) { return Bag()->allJewelinfodic.Contains(id); })
        .Op("IsJewelCanDecompose", &Database::IsJewelCanDecompose)
        .Op("IsJewelCanReborn", &Database::IsJewelCanReborn)
        .Op("GetSetshowJewel", &GetOrSet<&BagInfo::isShowPutonJewel>)
        .Op("GetAllRuneInfoTabel", lua::AsTable(&Database::GetAllRuneInfoTabel))
        .Op("GetpackRunes", lua::AsTable(&Database::GetpackRunes))
        .Op("GetAllTeamRunes", lua::AsTable(&Database::GetAllTeamRunes))
        .Op("GetRuneBagAllInfo", lua::AsTable(&Database::GetRuneBagAllInfo))
        .Op("GetRuneBagCanDecomposeInfo", lua::AsTable(&Database::GetRuneBagCanDecomposeInfo))
        .Op("GetRunenum", lua::AsTable(&Database::GetRunenum))
        .Op("GetRuneOnlynum", lua::AsTable(&Database::GetRuneOnlynum))
        .Op("GetallBaseOnlyRune", [] { return lua::ToTable(Session()->allbaseOnlyRune); })
        .Op("GetRuneInfoTable", [](int id) { return lua::ToTable(Bag()->allRuneinfoodic.At(id)); })
        .Op("IsHaveRune", [](int id) { return Bag()->allRuneinfoodic.Contains(id); })
        .Op("GetSetshowRune", &GetOrSet<&BagInfo::isShowPutonRune>)
        .Op("SortProp", &Database::SortProp)
        .Op("SortEquips", &Database::SortEquips)
        .Op("SortGemEquip", &Database::SortGemEquip)
        .Op("SortJewes", &Database::SortJewes)
        .Op("SortRunes", &Database::SortRunes);
}

}  // namespace lantern
