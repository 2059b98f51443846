#pragma once

// Shops, rising prices and VIP cards.

#include "config/rows/shop.h"
#include "config/rows/vip.h"
#include "model/shop.h"

namespace lantern::Database {

/// The shop that sells stamina and energy. It is kept beside the one opened last.
inline constexpr int hiddenShopId = 90;

// These two throw for an index that the shop lacks.
Held<ShopItem> GetShopItem(int index);
Held<ShopItem> GetShopItem(int shopid, int index);
// The first item of this ware, or null.
Held<ShopItem> GetShopItemById(int shopitemid);
Held<ShopItem> GetHideShopItemById(int shopitemid);

// These three throw for a group without rows.
/// The row that prices the purchase number `times`; null before the first.
ConfigIncPrice::Ptr GetIncPrice(int group, int times);
/// The price of the purchase number `times`; 0 before the first.
int GetCoinCost(int group, int times);
/// The number of the purchase from which the price stays the same.
int GetCoinCost(int group);

ConfigVip::Ptr GetVipInfo(int viplv);
/// Sets the card's state, and adds the card if it is new.
void Setpaycardnum(int id, int num);

}  // namespace lantern::Database
