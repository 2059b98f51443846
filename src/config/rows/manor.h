#pragma once

#include "config/row.h"

namespace lantern {

/// A crop and its yield.
struct ConfigManorCrops : Row<ConfigManorCrops> {
    int id = 0;
    int outId = 0;
    int unlock = 0;
    int outNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigManorCrops, (), (id, outId, unlock, outNum))

/// How a field unlocks.
struct ConfigManorField : Row<ConfigManorField> {
    int id = 0;
    int unlock = 0;
    int param = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigManorField, (), (id, unlock, param))

/// The field level that is the id: its cost and its extra yield.
struct ConfigManorFieldUp : Row<ConfigManorFieldUp> {
    int id = 0;
    int upCost = 0;
    int upAdd = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigManorFieldUp, (), (id, upCost, upAdd))

/// The harvest reward for a band of levels and scores.
struct ConfigManorHarvest : Row<ConfigManorHarvest> {
    int id = 0;
    int dLevel = 0;
    int uLevel = 0;
    int dScore = 0;
    int uScore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigManorHarvest, (), (id, dLevel, uLevel, dScore, uScore, reward))

/// One level of a manor skill.
struct ConfigManorSkill : Row<ConfigManorSkill> {
    int id = 0;
    int type = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int unlock = 0;
    int level = 0;
    int param = 0;
    int upCostId = 0;
    int upCostNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigManorSkill, (), (id, type, name, desc, icon, unlock, level, param, upCostId, upCostNum))

/// A look of the manor.
struct ConfigManorTheme : Row<ConfigManorTheme> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string show;
    std::string path;  ///< the scene
    int add = 0;       ///< extra yield
    std::string holdWay;
};
BOOST_DESCRIBE_STRUCT(ConfigManorTheme, (), (id, name, icon, show, path, add, holdWay))

/// A wish earned by harvesting.
struct ConfigManorWish : Row<ConfigManorWish> {
    int id = 0;
    int maxNum = 0;
    int harvestNum = 0;
    List<IntIntTerm> reward;
    int heat = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigManorWish, (), (id, maxNum, harvestNum, reward, heat))

}  // namespace lantern
