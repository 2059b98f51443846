/*
 * Declares the rows of three VIP tables as plain data: the levels with their privileges, the score
 * rewards and the tasks that earn score. A level refers to its rewards through `scoreId`, so the
 * two tables have to agree on that id. Each class pairs its fields with a Boost.Describe list, and
 * a field left out of that list is invisible to code that goes through the description.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// A VIP level and its privileges. The id is the level plus 1.
struct ConfigVip : Row<ConfigVip> {
    int id = 0;
    int level = 0;
    int upLimit = 0;
    std::string desc;
    int scoreId = 0;  ///< ConfigVipScore.id
    int pack = 0;
    int buyVit = 0;
    int mineNum = 0;
    int multipleCoin = 0;
    int buyCoin = 0;
    int resetDun = 0;
    int threeFight = 0;
    int worldChat = 0;
    int onHook = 0;
    int growUp = 0;
    int guildCreate = 0;
    int guildDonate = 0;
    int worldBoss = 0;
    int vow = 0;
    int emperorHappy = 0;
    int equipStar = 0;
    int petOutPut = 0;
    int leagueBossCount = 0;
    // A repeated group of two-cell items, so the place of the cells after it depends on the item
    // count in the header. With three items the group takes 6 cells, and a full row 25 + 6 = 31.
    List<IntIntTerm> doublePay;
    int startower = 0;
    int Box = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigVip, (),
                      (id, level, upLimit, desc, scoreId, pack, buyVit, mineNum, multipleCoin, buyCoin, resetDun,
                       threeFight, worldChat, onHook, growUp, guildCreate, guildDonate, worldBoss, vow, emperorHappy,
                       equipStar, petOutPut, leagueBossCount, doublePay, startower, Box))

/// The score rewards of a VIP level.
struct ConfigVipScore : Row<ConfigVipScore> {
    int id = 0;
    List<TripleIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigVipScore, (), (id, reward))

/// A task that earns VIP score.
struct ConfigVipTask : Row<ConfigVipTask> {
    int id = 0;
    std::string name;
    int finish = 0;
    int param = 0;
    int jumpScene = 0;
    int jumpUI = 0;
    int vipScore = 0;
    int monthScore = 0;
    int superScore = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigVipTask, (), (id, name, finish, param, jumpScene, jumpUI, vipScore, monthScore, superScore))

}  // namespace lantern
