#pragma once

#include "config/row.h"

namespace lantern {

/// A map of the minesweeper mode. Its groups hold one item per tier.
struct ConfigMineSweeper : Row<ConfigMineSweeper> {
    int id = 0;
    std::string name;
    int model = 0;
    int showPower = 0;
    int jumpPower = 0;
    int jumpPowerBoss = 0;
    int dunId = 0;
    List<int> tier;
    List<int> monster;
    List<int> boss;
    List<int> mdrop;
    List<int> bdrop;
    int lxdrop = 0;
    int bxdrop = 0;
    int lxgroup = 0;
    int bxgroup = 0;
    List<int> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigMineSweeper, (),
                      (id, name, model, showPower, jumpPower, jumpPowerBoss, dunId, tier, monster, boss, mdrop, bdrop,
                       lxdrop, bxdrop, lxgroup, bxgroup, reward))

/// One row of cells of a minesweeper tier.
struct ConfigMineCell : Row<ConfigMineCell> {
    int id = 0;
    int tier = 0;
    int row = 0;
    List<int> cell;
};
BOOST_DESCRIBE_STRUCT(ConfigMineCell, (), (id, tier, row, cell))

/// A layout of the ore map and its probability.
struct ConfigOreMap : Row<ConfigOreMap> {
    int id = 0;
    List<int> position;
    int prob = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigOreMap, (), (id, position, prob))

/// A kind of ore: its guard and its output.
struct ConfigOreType : Row<ConfigOreType> {
    int id = 0;
    std::string name;
    std::string icon;
    int monster = 0;
    int outNum = 0;
    int outId = 0;
    int endTime = 0;
    int helpNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigOreType, (), (id, name, icon, monster, outNum, outId, endTime, helpNum))

}  // namespace lantern
