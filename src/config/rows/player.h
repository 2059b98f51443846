#pragma once

#include "config/row.h"

namespace lantern {

/// What one level means for the player and for heroes.
struct ConfigLevelUp : Row<ConfigLevelUp> {
    int level = 0;
    int mainExp = 0;
    int vit = 0;    ///< stamina cap
    int vim = 0;    ///< energy cap
    List<int> exp;  ///< hero experience, at quality minus 2
    int friendVimMax = 0;

    int Key() const { return level; }
};
BOOST_DESCRIBE_STRUCT(ConfigLevelUp, (), (level, mainExp, vit, vim, exp, friendVimMax))

/// The experience of one level.
struct ConfigLevelExp : Row<ConfigLevelExp> {
    int level = 0;
    int exp = 0;

    int Key() const { return level; }
};
BOOST_DESCRIBE_STRUCT(ConfigLevelExp, (), (level, exp))

/// When a team position opens. A value of 0 or less is no condition.
struct ConfigHeroPosDeblock : Row<ConfigHeroPosDeblock> {
    int id = 0;
    int cid = 0;  ///< the dungeon reached
    std::string cname;
    int rid = 0;  ///< the player level
};
BOOST_DESCRIBE_STRUCT(ConfigHeroPosDeblock, (), (id, cid, cname, rid))

/// A player title and the attributes it grants.
struct ConfigTitle : Row<ConfigTitle> {
    int id = 0;
    int rank = 0;
    std::string name;
    int labtype = 0;
    int restype = 0;
    std::string bgIcon;
    int type = 0;
    int keepDay = 0;
    std::string endTime;
    int attrType = 0;
    List<IntIntTerm> attr;
    std::string getDesc;
};
BOOST_DESCRIBE_STRUCT(ConfigTitle, (),
                      (id, rank, name, labtype, restype, bgIcon, type, keepDay, endTime, attrType, attr, getDesc))

/// A chat bubble and how it unlocks.
struct ConfigChatBubble : Row<ConfigChatBubble> {
    int id = 0;
    std::string name;
    std::string desc;
    std::string useage;
    std::string icon;
    std::string bgicon;
    std::string spindex;
    int condition = 0;
    int param = 0;
    std::string getmethod;
    int quality = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigChatBubble, (),
                      (id, name, desc, useage, icon, bgicon, spindex, condition, param, getmethod, quality))

/// A frame for the player's head and how it unlocks.
struct ConfigPlayerFrame : Row<ConfigPlayerFrame> {
    int id = 0;
    std::string name;
    std::string icon;
    int sex = 0;
    int condition = 0;
    int param = 0;
    std::string desc;
    std::string getmethod;
    int quality = 0;
    int show = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPlayerFrame, (), (id, name, icon, sex, condition, param, desc, getmethod, quality, show))

/// A player head, found by its item id.
struct ConfigPlayerHeadRes : Row<ConfigPlayerHeadRes> {
    int id = 0;
    std::string icon;
    int sex = 0;
    int condition = 0;
    int param = 0;  ///< the item id
    std::string name;
    int quality = 0;

    int Key() const { return param; }
};
BOOST_DESCRIBE_STRUCT(ConfigPlayerHeadRes, (), (id, icon, sex, condition, param, name, quality))

/// Three parts for a random character name. Ids run from 0 without gaps.
struct ConfigRandomName : Row<ConfigRandomName> {
    int id = 0;
    std::string name;
    std::string name1;
    std::string name2;
};
BOOST_DESCRIBE_STRUCT(ConfigRandomName, (), (id, name, name1, name2))

}  // namespace lantern
