/*
 * Finds wares in the session's two shops and prices in the cost table. A purchase number is
 * matched to a price row exactly, by the gap it falls into, or by having passed the last row; the
 * price functions try these finders in turn and take the first hit. Only `Setpaycardnum` writes to
 * the session.
 */
#include "data/shops.h"

#include "base/search.h"
#include "data/groups.h"
#include "data/session.h"
#include "model/vip.h"
#include "net/encoding.h"
#include "net/messages/vip.pb.h"

namespace lantern::Database {
namespace {

using Prices = List<ConfigIncPrice::Ptr>;

Held<ShopItem> ItemOfWare(const ShopInfo& shop, int ware) {
    return FirstWhere(shop.items.Values(), [&](const auto& item) { return item->ware == ware; });
}

ConfigIncPrice::Ptr RowAt(const Prices& rows, int times) {
    return FirstWhere(rows, [&](const auto& row) { return row->buyNum == times; });
}

ConfigIncPrice::Ptr RowBeforeGap(const Prices& rows, int times) {
    // A number between two rows takes the lower one: with rows for purchases 1, 3 and 6, purchase
    // 4 gets the row of 3.
    for (int i = 0; i + 1 < rows.Count(); ++i) {
        if (rows[i]->buyNum < times && times < rows[i + 1]->buyNum) return rows[i];
    }
    return nullptr;
}

ConfigIncPrice::Ptr LastRowIfPassed(const Prices& rows, int times) {
    return rows.Last()->buyNum < times ? rows.Last() : nullptr;
}

}  // namespace

Held<ShopItem> GetShopItem(int index) {
    return Session()->shopinfo->items.At(index);
}

Held<ShopItem> GetShopItem(int shopid, int index) {
    // Every id other than `hiddenShopId` reads the shop opened last.
    return shopid == hiddenShopId ? Session()->hideshopinfo->items.At(index) : GetShopItem(index);
}

Held<ShopItem> GetShopItemById(int shopitemid) {
    return ItemOfWare(*Session()->shopinfo, shopitemid);
}

Held<ShopItem> GetHideShopItemById(int shopitemid) {
    return ItemOfWare(*Session()->hideshopinfo, shopitemid);
}

ConfigIncPrice::Ptr GetIncPrice(int group, int times) {
    const auto rows = RowsOfGroup(DataManager::GetCost, group);
    // A number below the first row passes all three finders: with ascending rows that start at 1,
    // `times` 0 ends in null.
    for (const auto find : {RowAt, RowBeforeGap, LastRowIfPassed}) {
        if (const auto row = find(rows, times)) return row;
    }
    return nullptr;
}

int GetCoinCost(int group, int times) {
    // This agrees with `GetIncPrice` as long as the group's rows ascend.
    const auto rows = RowsOfGroup(DataManager::GetCost, group);
    for (const auto find : {RowAt, LastRowIfPassed, RowBeforeGap}) {
        if (const auto row = find(rows, times)) return row->price;
    }
    return 0;
}

int GetCoinCost(int group) {
    // This is a purchase number, not a price. Later purchases reach `LastRowIfPassed`, which keeps
    // giving the same row.
    return RowsOfGroup(DataManager::GetCost, group).Last()->buyNum;
}

ConfigVip::Ptr GetVipInfo(int viplv) {
    return FirstWhere(ConfigVip::All(), [&](const auto& row) { return row->level == viplv; });
}

void Setpaycardnum(int id, int num) {
    // The reference points into the dictionary, so assigning to it fills the entry just added. A
    // known card only gets its new state.
    auto& card = Session()->VipInfo->cardsdic.FindOrAdd(id);
    if (!card) {
        card = NewMessage<protobuf::PBPayCard>();
        card->set_card(id);
    }
    card->set_stat(num);
}

}  // namespace lantern::Database
