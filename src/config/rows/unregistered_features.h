#pragma once

// Row formats for which the client loads no table: their containers stay empty.

#include "config/row.h"

namespace lantern {

/// The cost of a star of equipment.
struct ConfigRiseStar : Row<ConfigRiseStar> {
    int id = 0;
    int Level = 0;
    int PlayerLevel = 0;
    int Money = 0;
    List<IntIntTerm> Prop;
    int EquiqAttribute = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRiseStar, (), (id, Level, PlayerLevel, Money, Prop, EquiqAttribute))

/// An item whose parameters are one text.
struct ConfigItemConfiguration : Row<ConfigItemConfiguration> {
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
    int produce = 0;
    int useType = 0;
    std::string param;
};
BOOST_DESCRIBE_STRUCT(ConfigItemConfiguration, (),
                      (id, name, icon, quality, type, level, price, desc, useage, order, produce, useType, param))

/// The fixed attributes of a jewel.
struct ConfigJewelFixedAttr : Row<ConfigJewelFixedAttr> {
    int id = 0;
    List<TripleIntTerm> initialValue;
};
BOOST_DESCRIBE_STRUCT(ConfigJewelFixedAttr, (), (id, initialValue))

/// The worth of a jewel attribute.
struct ConfigJewelValueCal : Row<ConfigJewelValueCal> {
    int id = 0;
    int attrId = 0;
    int value = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigJewelValueCal, (), (id, attrId, value))

/// A layout of a mine map and its probability.
struct ConfigMineMap : Row<ConfigMineMap> {
    int id = 0;
    List<int> position;
    int prob = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigMineMap, (), (id, position, prob))

/// A kind of mine.
struct ConfigMineType : Row<ConfigMineType> {
    int id = 0;
    std::string name;
    std::string icon;
    int monster = 0;
    int outNum = 0;
    int outId = 0;
    int endTime = 0;
    int helpNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigMineType, (), (id, name, icon, monster, outNum, outId, endTime, helpNum))

/// A coin purchase at a level.
struct ConfigBuyCoin : Row<ConfigBuyCoin> {
    int id = 0;
    int level = 0;
    int exp = 0;
    int outNum = 0;
    List<int> percent;
};
BOOST_DESCRIBE_STRUCT(ConfigBuyCoin, (), (id, level, exp, outNum, percent))

/// An achievement of an activity.
struct ConfigActivityAchieve : Row<ConfigActivityAchieve> {
    int id = 0;
    int tid = 0;
    std::string tittle;
    std::string icon;
    std::string desc;
    int condition = 0;
    int param = 0;
    std::string jump;
    int times = 0;
    int send = 0;
    int receive = 0;
    List<IntIntTerm> award;
};
BOOST_DESCRIBE_STRUCT(ConfigActivityAchieve, (),
                      (id, tid, tittle, icon, desc, condition, param, jump, times, send, receive, award))

/// A group of activities and its times.
struct ConfigActivityGroup : Row<ConfigActivityGroup> {
    int id = 0;
    int aid = 0;
    int type = 0;
    int param = 0;
    int configid = 0;
    std::string name;
    std::string icon;
    std::string PosterIcon;
    std::string mainicon;
    std::string desc;
    int rank = 0;
    int seelevel = 0;
    int open = 0;
    int outtime = 0;
    int keeptime = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigActivityGroup, (),
                      (id, aid, type, param, configid, name, icon, PosterIcon, mainicon, desc, rank, seelevel, open,
                       outtime, keeptime))

/// A font name.
struct FontInfoTable : Row<FontInfoTable> {
    int id = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(FontInfoTable, (), (id, name))

}  // namespace lantern
