#pragma once

#include "model/record.h"

namespace protobuf {
class PBShopItem;
}  // namespace protobuf

namespace lantern {

struct ShopItem {
    int index = 0;
    int cellp = 0;
    int ware = 0;
    int iid = 0;
    int num = 0;
    int type = 0;
    List<int> param;
    int cond = 0;
    int show = 0;
    int ptype = 0;
    int dprice = 0;
    int sprice = 0;
    int level = 0;
    int buyNum = 0;
    int coin = 0;

    static Held<ShopItem> From(const protobuf::PBShopItem& item);
};
BOOST_DESCRIBE_STRUCT(ShopItem, (),
                      (index, cellp, ware, iid, num, type, param, cond, show, ptype, dprice, sprice, level, buyNum,
                       coin))

struct ShopInfo {
    int shopid = 0;
    HeldMap<int, ShopItem> items;  ///< by index
    int64_t next = 0;              ///< when the stock is refreshed
    int lockNum = 0;

    /// Adds to the items held. Throws for an index that is there already.
    void SetItems(const HeldList<protobuf::PBShopItem>& list);
};
BOOST_DESCRIBE_STRUCT(ShopInfo, (), (shopid, items, next, lockNum))

}  // namespace lantern
