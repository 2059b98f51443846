/*
 * Answers lists and look-ups over the session's bag: items, equipment, jewels and runes. Small
 * helpers fetch the jewels or runes, the public functions filter them for one purpose, and the
 * result is mostly put in display or material order. Jewels and runes in use are kept out of the
 * lists of materials, through IsSpare and IsWorn.
 */
#include "data/bag.h"

#include "base/search.h"
#include "base/sort.h"
#include "config/rows/item.h"
#include "config/rows/jewel.h"
#include "config/rows/rune.h"
#include "data/orders.h"
#include "data/session.h"
#include "data/teams.h"
#include "net/encoding.h"
#include "net/messages/item.pb.h"

namespace lantern::Database {
namespace {

constexpr int usableItemType = 1;

HeldList<Jewelinfo> Jewels() {
    return Session()->bagInfo->allJewelinfodic.Values();
}

HeldList<Jewelinfo> SpareJewelsWhere(auto passes) {
    return InMaterialOrder(Jewels().Where([&](const auto& jewel) { return jewel->IsSpare() && passes(*jewel); }));
}

HeldList<Runeinfo> Runes() {
    return Session()->bagInfo->allRuneinfoodic.Values();
}

// The field decides what is listed for each matching rune. Three unraised runes of kind 7 give 7,
// 7, 7 through `bid`, and their three separate ids through `uid`. The rune with `exceptUid` is
// left out, so that it is not offered as its own material.
List<int> RefillWithMaterialRunes(List<int> list, int kind, int exceptUid, int Runeinfo::*field) {
    list.Clear();
    for (const auto& rune : Runes()) {
        if (rune->bid == kind && rune->IsUnraised() && rune->uid != exceptUid) list.Add(*rune.*field);
    }
    return list;
}

}  // namespace

// The answer is never null: an item the bag lacks comes back as a new message with its id and the
// number 0, which is not put into the bag.
Held<protobuf::PBItemInfo> GetItemInfoByID(int itemID) {
    if (const auto item = Session()->bagInfo->allPropInfo.ValueOr(itemID)) return item;
    const auto none = NewMessage<protobuf::PBItemInfo>();
    none->set_bid(itemID);
    none->set_num(0);
    return none;
}

// An item without an entry is not held, even when the count asked for is 0.
bool BagHolds(int itemID, int count) {
    const auto item = Session()->bagInfo->allPropInfo.ValueOr(itemID);
    return item && item->num() >= count;
}

HeldList<protobuf::PBItemInfo> GetAllItemInfoTable() {
    return InDisplayOrder(Session()->bagInfo->allPropInfo.Values());
}

PackProps GetPackAllItemInfoTable() {
    PackProps pack;
    for (const auto& item : Session()->bagInfo->allPropInfo.Values()) {
        // An item whose kind the tables lack goes into neither list.
        if (const auto kind = ConfigItem::Find(item->bid())) {
            (kind->type == usableItemType ? pack.props : pack.mats).Add(item);
        }
    }
    return {InDisplayOrder(pack.props), InDisplayOrder(pack.mats)};
}

HeldList<protobuf::PBEquipInfo> GetAllEquipInfoTable() {
    return InDisplayOrder(Session()->bagInfo->allEquipInfo.Values());
}

HeldList<Jewelinfo> GetAllJewelInfoTabel() {
    return InDisplayOrder(Jewels());
}

// The jewels are put in display order before they are divided, so both parts keep that order.
packjewels GetpackJewels() {
    packjewels pack;
    for (const auto& jewel : GetAllJewelInfoTabel())
        (GetTeamJewel(jewel->uid) ? pack.curteams : pack.noputs).Add(jewel);
    return pack;
}

// The target must be in the bag. For a target of quality 4, `belowTarget` admits 3 and lower, and
// `upToTarget` admits 4 as well. Another `typenum` gives an empty list.
HeldList<Jewelinfo> GetJewelUpstarChoosetab(int targetid, int typenum) {
    const int targetQuality = ConfigJewel::Get(Session()->bagInfo->allJewelinfodic.At(targetid)->bid)->quality;
    return SpareJewelsWhere([&](const Jewelinfo& jewel) {
        if (jewel.uid == targetid || jewel.Star() != 0) return false;
        const int quality = ConfigJewel::Get(jewel.bid)->quality;
        return (typenum == belowTarget && quality < targetQuality) ||
               (typenum == upToTarget && quality <= targetQuality);
    });
}

HeldList<Jewelinfo> GetJewelBagAllInfo() {
    return SpareJewelsWhere([](const Jewelinfo& jewel) { return jewel.Level() > 1 || jewel.Star() > 0; });
}

// The level does not matter here, only that the jewel is spare and has no star.
HeldList<Jewelinfo> GetJewelBagAllResolveInfo() {
    return SpareJewelsWhere([](const Jewelinfo& jewel) { return jewel.Star() <= 0; });
}

// Lists untouched copies of the target's kind, without the target itself. They stay in the order
// of the bag, as no sorting follows.
HeldList<Jewelinfo> BaseJewelsFor(int uid) {
    const auto target = Session()->bagInfo->allJewelinfodic.At(uid);
    return Jewels().Where([&](const auto& jewel) {
        return jewel->bid == target->bid && jewel->uid != target->uid && jewel->Level() == 1 && jewel->Star() == 0 &&
               jewel->IsSpare();
    });
}

// Accepts only a jewel with nothing invested in it. At level 1 without stars, a single point of
// experience is enough to refuse it here and let IsJewelCanReborn accept it.
bool IsJewelCanDecompose(const Held<Jewelinfo>& info) {
    return info->Level() == 1 && info->Exp() == 0 && info->Star() == 0;
}

bool IsJewelCanReborn(const Held<Jewelinfo>& info) {
    return info->Level() > 1 || info->Exp() > 0 || info->Star() > 0;
}

HeldList<Runeinfo> GetAllRuneInfoTabel() {
    return InDisplayOrder(Runes());
}

packRunes GetpackRunes() {
    packRunes pack;
    for (const auto& rune : GetAllRuneInfoTabel()) (GetTeamRune(rune->uid) ? pack.curteams : pack.noputs).Add(rune);
    return pack;
}

HeldList<Runeinfo> GetAllTeamRunes() {
    return InDisplayOrder(Runes().Where([](const auto& rune) { return rune->IsWorn(); }));
}

// One kind of progress is enough: a rune at level 1 without stars is listed once its `Awake` is
// above 0.
HeldList<Runeinfo> GetRuneBagAllInfo() {
    return InMaterialOrder(Runes().Where([](const auto& rune) {
        return !rune->IsWorn() && (rune->Star() > 0 || rune->Awake() > 0 || rune->Level() > 1);
    }));
}

HeldList<Runeinfo> GetRuneBagCanDecomposeInfo() {
    auto runes = Runes().Where([](const auto& rune) { return !rune->IsWorn() && rune->IsUnraised(); });
    // Sorts by quality alone, the lowest first, so the cheapest runes lead the list. Each rune's
    // kind is looked up in the tables for this.
    SortBy(runes, [](const auto& rune) { return ConfigRuneInfo::Get(rune->bid)->quality; });
    return runes;
}

List<int> GetRunenum(int id, int uid) {
    return RefillWithMaterialRunes(Session()->allbaseRune, id, uid, &Runeinfo::bid);
}

List<int> GetRuneOnlynum(int id, int uid) {
    return RefillWithMaterialRunes(Session()->allbaseOnlyRune, id, uid, &Runeinfo::uid);
}

}  // namespace lantern::Database
