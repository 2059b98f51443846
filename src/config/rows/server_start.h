#pragma once

#include "config/row.h"

namespace lantern {

/// The pages of the server-opening event.
struct ConfigServerStart : Row<ConfigServerStart> {
    int id = 0;
    List<StrIntTerm> pages;
};
BOOST_DESCRIBE_STRUCT(ConfigServerStart, (), (id, pages))

/// Goods of the server-opening shop.
struct ConfigServerStartShop : Row<ConfigServerStartShop> {
    int id = 0;
    int limit = 0;
    int rid = 0;
    int rnum = 0;
    int oldPrice = 0;
    int newPrice = 0;
    std::string ratio;
};
BOOST_DESCRIBE_STRUCT(ConfigServerStartShop, (), (id, limit, rid, rnum, oldPrice, newPrice, ratio))

/// A task of the server-opening event.
struct ConfigServerStartTask : Row<ConfigServerStartTask> {
    int id = 0;
    int group = 0;
    std::string desc;
    int finish = 0;
    List<int> param;
    std::string jump;
    int recive = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigServerStartTask, (), (id, group, desc, finish, param, jump, recive, reward))

/// A ranking of the server-opening event.
struct ConfigStartRank : Row<ConfigStartRank> {
    int id = 0;
    std::string name;
    int type = 0;
    int day = 0;
    std::string info;
    int limit = 0;
    int maxNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigStartRank, (), (id, name, type, day, info, limit, maxNum))

/// The reward for a rank in a server-opening ranking.
struct ConfigStartRankReward : Row<ConfigStartRankReward> {
    int id = 0;
    int type = 0;
    int rank = 0;
    List<IntIntTerm> rewards;
};
BOOST_DESCRIBE_STRUCT(ConfigStartRankReward, (), (id, type, rank, rewards))

}  // namespace lantern
