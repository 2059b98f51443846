#pragma once

#include "config/row.h"

namespace lantern {

/// An item of the bag and what using it does.
struct ConfigItem : Row<ConfigItem> {
    int id = 0;
    std::string name;
    std::string icon;
    int quality = 0;
    int type = 0;
    int level = 0;
    int price = 0;
    std::string desc;
    std::string useage;
    int order = 0;
    int maxUseNum = 0;
    int produce = 0;
    int useType = 0;
    List<IntIntTerm> param;
    int obtainId = 0;
    std::string Changename;
    std::string Changedesc;
    std::string Changeuseage;
};
BOOST_DESCRIBE_STRUCT(ConfigItem, (),
                      (id, name, icon, quality, type, level, price, desc, useage, order, maxUseNum, produce, useType,
                       param, obtainId, Changename, Changedesc, Changeuseage))

/// The score for a number of identical items.
struct ConfigItemScore : Row<ConfigItemScore> {
    int id = 0;
    int sameCount = 0;
    int integral = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigItemScore, (), (id, sameCount, integral))

/// The rewards shown for a drop.
struct ConfigDropShow : Row<ConfigDropShow> {
    int id = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigDropShow, (), (id, reward))

/// One possible content of a magic box.
struct ConfigMagicBox : Row<ConfigMagicBox> {
    int id = 0;
    int group = 0;
    int rewardID = 0;
    int rewardNum = 0;
    int dropGroupID = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigMagicBox, (), (id, group, rewardID, rewardNum, dropGroupID))

/// An exchange of one item for another.
struct ConfigExchange : Row<ConfigExchange> {
    int id = 0;
    int costid = 0;
    int costnum = 0;
    int outid = 0;
    int outnum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigExchange, (), (id, costid, costnum, outid, outnum))

/// Where an item is obtained.
struct ConfigGetMethod : Row<ConfigGetMethod> {
    int id = 0;
    std::string desc;
    List<int> activity;
    List<int> play;
    List<int> shop;
    List<int> Dungeon;
};
BOOST_DESCRIBE_STRUCT(ConfigGetMethod, (), (id, desc, activity, play, shop, Dungeon))

/// A place to obtain items, and the window that leads there.
struct ConfigGetMethodCheck : Row<ConfigGetMethodCheck> {
    int id = 0;
    std::string name;
    std::string jumpUI;
    int param = 0;
    int lvIndex = 0;
    int playid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGetMethodCheck, (), (id, name, jumpUI, param, lvIndex, playid))

/// An item that summons.
struct ConfigSummonList : Row<ConfigSummonList> {
    int id = 0;
    int itemid = 0;
    int masid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSummonList, (), (id, itemid, masid))

}  // namespace lantern
