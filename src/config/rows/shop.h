/*
 * Holds the rows that describe selling: shops and their groupings, goods, buy-backs, stepped
 * prices and real-money products. The structs contain data only. Each passes itself to Row as the
 * template argument and then lists its members through BOOST_DESCRIBE_STRUCT, which lets generic
 * code walk them without naming them. No struct holds a pointer to another, so any link between
 * rows is a plain number or text that the reader has to look up.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// A shop: its currency and its cells.
struct ConfigShop : Row<ConfigShop> {
    int id = 0;
    std::string name;
    std::string dbName;
    int type = 0;
    List<int> tparam;
    int coinId = 0;
    int cellOpen = 0;
    int cellNum = 0;
    // The list has its own size, and nothing in the type ties it to `cellNum` or `cellOpen`, so
    // check that size before indexing with either count.
    List<IntIntTerm> cell;
};
BOOST_DESCRIBE_STRUCT(ConfigShop, (), (id, name, dbName, type, tparam, coinId, cellOpen, cellNum, cell))

/// Shops that are shown together, and when they open.
struct ConfigShopGroup : Row<ConfigShopGroup> {
    int id = 0;
    std::string name;
    std::string icon;
    int open = 0;
    int oparam = 0;
    int show = 0;
    List<IntStrTerm> shop;
};
BOOST_DESCRIBE_STRUCT(ConfigShopGroup, (), (id, name, icon, open, oparam, show, shop))

/// Something for sale.
struct ConfigGoods : Row<ConfigGoods> {
    int id = 0;
    int type = 0;
    List<int> tparam;
    int nLevel = 0;
    int iid = 0;
    int num = 0;
    int coinId = 0;
    int discCond = 0;
    int discShow = 0;
    int priceType = 0;
    int discPrice = 0;
    int standPrice = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGoods, (),
                      (id, type, tparam, nLevel, iid, num, coinId, discCond, discShow, priceType, discPrice,
                       standPrice))

/// Something that can be bought back.
struct ConfigBuyBack : Row<ConfigBuyBack> {
    int id = 0;
    std::string name;
    int sort = 0;
    std::string icon;
    std::string desc;
    int backMax = 0;
    int buyPrice = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigBuyBack, (), (id, name, sort, icon, desc, backMax, buyPrice))

/// One step of a price that rises with the number of purchases.
struct ConfigIncPrice : Row<ConfigIncPrice> {
    int id = 0;
    int group = 0;
    int price = 0;
    int buyNum = 0;
    int ratio = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigIncPrice, (), (id, group, price, buyNum, ratio))

/// A product sold for real money.
struct ConfigPayment : Row<ConfigPayment> {
    int id = 0;
    int sign = 0;
    int ptId = 0;
    std::string name;
    std::string gift;
    std::string synopsis;
    std::string icon;
    std::string disc;
    std::string disc2;
    int recommendation = 0;
    int cardType = 0;
    int limit = 0;
    int param = 0;
    // A binary float cannot hold many decimal prices exactly: 0.99 is stored as about
    // 0.9900000095. Round to the smallest currency unit before comparing or adding up, rather than
    // testing for equality with a double.
    float price = 0;
    int statistics = 0;
    int days = 0;
    int exp = 0;
    int isDouble = 0;
    int dPresent = 0;
    int cPresent = 0;
    int mailId = 0;
    List<IntIntTerm> reward;
    int isShow = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPayment, (),
                      (id, sign, ptId, name, gift, synopsis, icon, disc, disc2, recommendation, cardType, limit, param,
                       price, statistics, days, exp, isDouble, dPresent, cPresent, mailId, reward, isShow))

}  // namespace lantern
