/*
 * Adds the shop, price and VIP operations to the Database facade. Some go through Database
 * functions, others straight to shopinfo and VipInfo of the current session, and lookups of items
 * and cards are handed over as Lua tables.
 */
#include "data/shops.h"
#include "data/session.h"
#include "model/vip.h"
#include "net/messages/vip.pb.h"
#include "platform/lua/binding.h"

namespace lantern {

SCRIPT_BINDINGS(Shops) {
    // GetShopItem and GetCoinCost are each bound for one and for two integers, with lua::Taking
    // choosing the C++ overload. GetPayCard uses ValueOr, so an id missing from cardsdic gives a
    // default value.
    lua::Facade(state, "Database")
        .Op("GetShopInfo", [] { return lua::ToTable(Session()->shopinfo); })
        .Op("GetAllShopItem", [] { return lua::ToDict(Session()->shopinfo->items); })
        .Op("GetShopItem", lua::AsTable(lua::Taking<int>(&Database::GetShopItem)))
        .Op("GetShopItem", lua::AsTable(lua::Taking<int, int>(&Database::GetShopItem)))
        .Op("GetShopItemById", lua::AsTable(&Database::GetShopItemById))
        .Op("GetHideShopItemById", lua::AsTable(&Database::GetHideShopItemById))
        .Op("GetIncPrice", lua::AsTable(&Database::GetIncPrice))
        .Op("GetCoinCost", lua::Taking<int>(&Database::GetCoinCost))
        .Op("GetCoinCost", lua::Taking<int, int>(&Database::GetCoinCost))
        .Op("GetVipInfo", lua::AsTable(&Database::GetVipInfo))
        .Op("GetPayCard", [](int cardid) { return lua::ToTable(Session()->VipInfo->cardsdic.ValueOr(cardid)); })
        .Op("GetallPayCard", [] { return lua::ToTable(Session()->VipInfo->cardsdic.Values()); })
        .Op("Setpaycardnum", &Database::Setpaycardnum)
        .Op("Setmonthid", [](int id) { Session()->VipInfo->month = id; })
        .Op("SetVipScore", [](int score) { Session()->VipInfo->score = score; });
}

}  // namespace lantern
