/*
 * Answers from the session's records and the config tables on each call and keeps no state of its
 * own. The jewel list and the pairwise comparison build the same key, so they agree on the order.
 * `SetManorSkin` is the one function here that changes a record; the purchase estimate adds up
 * prices and spends nothing.
 */
#include "data/belongings.h"

#include <array>

#include "base/sort.h"
#include "config/rows/jewel.h"
#include "config/rows/spell.h"
#include "data/session.h"
#include "data/shops.h"
#include "data/teams.h"
#include "model/bag_info.h"
#include "model/manor.h"
#include "net/messages/team.pb.h"

namespace lantern::Database {
namespace {

// A jewel whose kind has no row sorts as quality 0 and type 0 instead of failing.
auto DecomposeKeys(const Held<Jewelinfo>& jewel) {
    const auto kind = ConfigJewel::Find(jewel->bid);
    return std::array{kind ? kind->quality : 0, jewel->Level(), kind ? kind->type : 0, jewel->bid};
}

// The list shares its elements with the record. `SetManorSkin` relies on that, as an `Add` to a
// separate copy would be lost.
List<int> OwnFarmSkins() {
    return Session()->manorinfo[0]->themes;
}

}  // namespace

bool IsJewPackFull() {
    const auto bag = Session()->bagInfo;
    return bag->allJewelinfodic.Count() >= bag->jewelmax;
}

HeldList<Jewelinfo> GetallCanDecomposeJewel() {
    auto spare =
        Session()->bagInfo->allJewelinfodic.Values().Where([](const auto& jewel) { return jewel->use.empty(); });
    SortBy(spare, DecomposeKeys);
    return spare;
}

int SortDecomposeJewes(const Held<Jewelinfo>& x, const Held<Jewelinfo>& y) {
    return DecomposeKeys(x) < DecomposeKeys(y) ? -1 : 1;
}

bool IsHavePlayerIcon() {
    constexpr int firstLookOfRoleOne = 20001;
    constexpr int firstLookOfOthers = 20011;
    const auto positions = GetTeamInfo(0)->list;
    const int firstLook = Session()->player->role == 1 ? firstLookOfRoleOne : firstLookOfOthers;
    // The emptiness test guards `positions[0]`. For role 1, the id 20001 gives false and 20002
    // gives true.
    return !positions.empty() && positions[0]->hid() > firstLook;
}

std::optional<std::string> SetPlayerNextSpellIcon(int spellid) {
    for (const auto& spell : ConfigSpell::All()) {
        if (spell->spellId == spellid) return spell->icon;
    }
    return std::nullopt;
}

bool CheckManorskinByid(int id) {
    return OwnFarmSkins().Contains(id);
}

void SetManorSkin(int skid) {
    OwnFarmSkins().Add(skid);
}

// With prices 10, 20 and 30 and 35 in the slot, the total grows to 10, then 30, and the third
// purchase fails at 60, so the result is {30, 2}.
List<int> GetBuyGoodsMax(int goodsid, int haveboughttimes, int count, int coinid) {
    int total = 0;
    for (int bought = 0; bought < count; ++bought) {
        const int price = GetCoinCost(goodsid, haveboughttimes + bought);
        // The sum is widened to 64 bits so that it cannot overflow before it is compared.
        if (Session()->player->money[coinid] < int64_t{total} + price) return {total, bought};
        total += price;
    }
    return {total, count};
}

}  // namespace lantern::Database
