#pragma once

#include "config/row.h"

namespace lantern {

/// The reward for a score in the role book.
struct ConfigScoreReward : Row<ConfigScoreReward> {
    int id = 0;
    int score = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigScoreReward, (), (id, score, reward))

/// The reward ids for a band of ranks, one column per ranking list.
struct ConfigRankingListReward : Row<ConfigRankingListReward> {
    int id = 0;
    int minnum = 0;
    int maxnum = 0;
    int LEVEL = 0;
    int POWER = 0;
    int HSCORE = 0;
    int ARENA = 0;
    int STAR = 0;
    int SROSE = 0;
    int RROSE = 0;
    int SROSERWARD = 0;
    int PSINGLE = 0;
    int FAIR = 0;
    int MARRY = 0;
    int MARRYRWARD = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRankingListReward, (),
                      (id, minnum, maxnum, LEVEL, POWER, HSCORE, ARENA, STAR, SROSE, RROSE, SROSERWARD, PSINGLE, FAIR,
                       MARRY, MARRYRWARD))

/// The reward for climbing within a band of arena ranks.
struct ConfigArenaRankUp : Row<ConfigArenaRankUp> {
    int id = 0;
    int startRank = 0;
    int endRank = 0;
    int rewardStep = 0;
    int oNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigArenaRankUp, (), (id, startRank, endRank, rewardStep, oNum))

/// The reward for a band of arena ranks.
struct ConfigArenaReward : Row<ConfigArenaReward> {
    int id = 0;
    int start = 0;
    int endRank = 0;
    int coin = 0;
    int pvpCoin = 0;
    int currency = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigArenaReward, (), (id, start, endRank, coin, pvpCoin, currency))

/// The reward for a number of wins in the fair fight.
struct ConfigFairReward : Row<ConfigFairReward> {
    int id = 0;
    std::string icon;
    int needWin = 0;
    int ybNum = 0;
    int drop = 0;
    int other = 0;
    int dropnum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFairReward, (), (id, icon, needWin, ybNum, drop, other, dropnum))

/// The reward for a band of damage ranks.
struct ConfigHurtRankaward : Row<ConfigHurtRankaward> {
    int id = 0;
    int min = 0;
    int max = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigHurtRankaward, (), (id, min, max, reward))

/// The immortal road's reward for a band of levels.
struct ConfigXianluReward : Row<ConfigXianluReward> {
    int id = 0;
    int min = 0;
    int max = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigXianluReward, (), (id, min, max, reward))

/// The immortal road's reward for a band of levels and scores.
struct ConfigXianluScore : Row<ConfigXianluScore> {
    int id = 0;
    int dlevel = 0;
    int ulevel = 0;
    int dscore = 0;
    int uscore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigXianluScore, (), (id, dlevel, ulevel, dscore, uscore, reward))

}  // namespace lantern
