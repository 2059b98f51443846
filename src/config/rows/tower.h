#pragma once

#include "config/row.h"

namespace lantern {

/// A floor of the tower.
struct ConfigTower : Row<ConfigTower> {
    int id = 0;
    int monster = 0;
    int mgroup = 0;  ///< ConfigMonsterGroup.id
    int lowestpower = 0;
    int power = 0;
    int jpower = 0;
    int win = 0;
    int dropId = 0;
    List<IntIntTerm> daily;
    int dropShowId = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigTower, (),
                      (id, monster, mgroup, lowestpower, power, jpower, win, dropId, daily, dropShowId))

/// A floor of the team tower.
struct ConfigTeamTower : Row<ConfigTeamTower> {
    int id = 0;
    int model = 0;
    int monLevel = 0;
    int monGroup = 0;
    int level = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigTeamTower, (), (id, model, monLevel, monGroup, level, reward))

/// A star tower.
struct ConfigSTower : Row<ConfigSTower> {
    int id = 0;
    std::string Towername;
    int dropShow = 0;
    int firstAward = 0;
    int allStar = 0;
    std::string icon;
    List<int> starReward;
    int firstMoney = 0;
    int Discountchest = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSTower, (),
                      (id, Towername, dropShow, firstAward, allStar, icon, starReward, firstMoney, Discountchest))

/// A floor of a star tower.
struct ConfigSTowerFloor : Row<ConfigSTowerFloor> {
    int id = 0;
    int Towerid = 0;
    std::string name;
    int passType = 0;
    int passValue = 0;
    int Mid = 0;
    List<IntIntTerm> list;
    int boxid = 0;
    int boxShow = 0;
    List<int> starBuffgroup;
};
BOOST_DESCRIBE_STRUCT(ConfigSTowerFloor, (),
                      (id, Towerid, name, passType, passValue, Mid, list, boxid, boxShow, starBuffgroup))

/// A box of a star tower.
struct ConfigSTowerBox : Row<ConfigSTowerBox> {
    int id = 0;
    List<IntIntTerm> list;
    int drop = 0;
    int boxShow = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSTowerBox, (), (id, list, drop, boxShow))

/// Goods of a star tower's discount box.
struct ConfigSTowerDisBox : Row<ConfigSTowerDisBox> {
    int id = 0;
    int goods = 0;
    int level = 0;
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSTowerDisBox, (), (id, goods, level, weight))

/// The reward for a number of stars in a star tower.
struct ConfigSTowerReward : Row<ConfigSTowerReward> {
    int id = 0;
    int group = 0;
    List<IntIntTerm> list;
    int star = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSTowerReward, (), (id, group, list, star))

/// A weighted bonus of a star tower.
struct ConfigSTowerValue : Row<ConfigSTowerValue> {
    int id = 0;
    int group = 0;
    int weight = 0;
    int type = 0;
    int value = 0;
    int passstarnumber = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSTowerValue, (), (id, group, weight, type, value, passstarnumber))

/// A floor of the army-group tower.
struct ConfigGuildTower : Row<ConfigGuildTower> {
    int id = 0;
    std::string name;
    int number = 0;
    std::string source;
    int boss = 0;
    int bgroup = 0;
    List<int> bossAttr;
    List<TripleIntTerm> monster;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildTower, (), (id, name, number, source, boss, bgroup, bossAttr, monster, reward))

/// An attribute bonus of the army-group tower.
struct ConfigGTowerAttr : Row<ConfigGTowerAttr> {
    int id = 0;
    std::string icon;
    std::string desc;
    std::string invalidDesc;
    int attrId = 0;
    int attrValue = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGTowerAttr, (), (id, icon, desc, invalidDesc, attrId, attrValue))

/// The reward for a band of ranks in the army-group tower.
struct ConfigGTwoerRank : Row<ConfigGTwoerRank> {
    int id = 0;
    int dLimit = 0;
    int uLimit = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGTwoerRank, (), (id, dLimit, uLimit, reward))

}  // namespace lantern
