#pragma once

#include "config/row.h"

namespace lantern {

/// A band of player levels that fight each other. The id is the `pool` of the rewards.
struct ConfigGodLevelGroup : Row<ConfigGodLevelGroup> {
    int id = 0;
    int dLimit = 0;
    int uLimit = 0;
    int title = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGodLevelGroup, (), (id, dLimit, uLimit, title))

/// A reward of the selection round.
struct ConfigGodAllSelect : Row<ConfigGodAllSelect> {
    int id = 0;
    int pool = 0;
    int stage = 0;
    int reset = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGodAllSelect, (), (id, pool, stage, reset, reward))

/// The reward for a band of ranks in the ranked round.
struct ConfigGodRankReward : Row<ConfigGodRankReward> {
    int id = 0;
    int pool = 0;
    int dLimit = 0;
    int uLimit = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGodRankReward, (), (id, pool, dLimit, uLimit, reward))

/// The daily reward at a level.
struct ConfigGodDayReward : Row<ConfigGodDayReward> {
    int id = 0;
    int level = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGodDayReward, (), (id, level, reward))

/// The reward for a rank in the final.
struct ConfigGodFinalReward : Row<ConfigGodFinalReward> {
    int id = 0;
    int dLimit = 0;
    int uLimit = 0;
    int rank = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGodFinalReward, (), (id, dLimit, uLimit, rank, reward))

}  // namespace lantern
