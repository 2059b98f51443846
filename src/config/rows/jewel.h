#pragma once

#include "config/row.h"

namespace lantern {

/// A jewel, with its star group and its set.
struct ConfigJewel : Row<ConfigJewel> {
    int id = 0;
    std::string name;
    std::string desc;
    int quality = 0;
    std::string icon;
    int type = 0;
    int starGroup = 0;  ///< ConfigJewelStarUp.group
    int suitId = 0;     ///< ConfigJewelSuit.id
    int returnExp = 0;
    int obtainId = 0;
    int isOpen = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigJewel, (),
                      (id, name, desc, quality, icon, type, starGroup, suitId, returnExp, obtainId, isOpen))

/// The price, transfer values and awakening cap of one jewel quality.
struct ConfigJewelQuality : Row<ConfigJewelQuality> {
    int id = 0;
    int quality = 0;
    int price = 0;
    int levelTrans = 0;
    int awakeTrans = 0;
    int awakeMax = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigJewelQuality, (), (id, quality, price, levelTrans, awakeTrans, awakeMax))

/// The experience a jewel needs to leave a level.
struct ConfigJewelLevelUp : Row<ConfigJewelLevelUp> {
    int level = 0;
    List<int> exp;  ///< at quality minus 1

    int Key() const { return level; }
};
BOOST_DESCRIBE_STRUCT(ConfigJewelLevelUp, (), (level, exp))

/// One star level of a jewel: its attributes and what the next costs.
struct ConfigJewelStarUp : Row<ConfigJewelStarUp> {
    int id = 0;
    int group = 0;
    int star = 0;
    int limitLv = 0;
    int health = 0;
    int hpInc = 0;
    int attck = 0;
    int atkInc = 0;
    int pDefInit = 0;
    int pDefInc = 0;
    int healthPer = 0;
    int attckPer = 0;
    int pDefPer = 0;
    int pkAdd = 0;
    int pkDown = 0;
    int costCoin = 0;
    int cosSelf = 0;
    List<IntIntTerm> cos;
};
BOOST_DESCRIBE_STRUCT(ConfigJewelStarUp, (),
                      (id, group, star, limitLv, health, hpInc, attck, atkInc, pDefInit, pDefInc, healthPer, attckPer,
                       pDefPer, pkAdd, pkDown, costCoin, cosSelf, cos))

/// A set of jewels and the skills it grants.
struct ConfigJewelSuit : Row<ConfigJewelSuit> {
    int id = 0;
    int sortId = 0;
    std::string name;
    std::string icon;
    std::string desc;
    int suitNum = 0;
    int suitSkillId = 0;
    List<IntIntTerm> suitSkillNumber;  ///< a skill and the pieces it needs
};
BOOST_DESCRIBE_STRUCT(ConfigJewelSuit, (), (id, sortId, name, icon, desc, suitNum, suitSkillId, suitSkillNumber))

/// An item shown in a jewel preview.
struct ConfigJewelPreview : Row<ConfigJewelPreview> {
    int id = 0;
    int group = 0;
    int iid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigJewelPreview, (), (id, group, iid))

}  // namespace lantern
