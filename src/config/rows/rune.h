#pragma once

#include "config/row.h"

namespace lantern {

/// A rune: its skills, attributes and advancement groups.
struct ConfigRuneInfo : Row<ConfigRuneInfo> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string desc;
    int quality = 0;
    int type = 0;
    List<int> skillId;
    int health = 0;
    int healthAdd = 0;
    int attck = 0;
    int attckAdd = 0;
    int DefInit = 0;
    int DefAdd = 0;
    int awakeGroupID = 0;
    int starGroupID = 0;
    List<IntIntTerm> receive;
    int obtainID = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRuneInfo, (),
                      (id, name, icon, desc, quality, type, skillId, health, healthAdd, attck, attckAdd, DefInit,
                       DefAdd, awakeGroupID, starGroupID, receive, obtainID))

/// The price and limits of one rune quality.
struct ConfigRuneQuality : Row<ConfigRuneQuality> {
    int id = 0;
    int quality = 0;
    int price = 0;
    int levelParam = 0;
    int awakeParam = 0;
    int starParam = 0;
    int awakeLimit = 0;
    int starLimit = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRuneQuality, (),
                      (id, quality, price, levelParam, awakeParam, starParam, awakeLimit, starLimit))

/// The experience of one rune level.
struct ConfigRuneLevel : Row<ConfigRuneLevel> {
    int level = 0;
    List<int> levelExp;  ///< at quality minus 1

    int Key() const { return level; }
};
BOOST_DESCRIBE_STRUCT(ConfigRuneLevel, (), (level, levelExp))

/// One star level of a rune: what it costs and what it adds.
struct ConfigRuneStar : Row<ConfigRuneStar> {
    int id = 0;
    int group = 0;
    int level = 0;
    int costCards = 0;
    int costCoin = 0;
    List<IntIntTerm> cost;
    int hpAdd = 0;
    int hpRate = 0;
    int atkAdd = 0;
    int atkRate = 0;
    int pDefAdd = 0;
    int pDefRate = 0;
    int mDefAdd = 0;
    int mDefRate = 0;
    int dmgIncPK = 0;
    int dmgDecPK = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRuneStar, (),
                      (id, group, level, costCards, costCoin, cost, hpAdd, hpRate, atkAdd, atkRate, pDefAdd, pDefRate,
                       mDefAdd, mDefRate, dmgIncPK, dmgDecPK))

/// One awakening level of a rune: what it costs and what it adds.
struct ConfigRuneAwake : Row<ConfigRuneAwake> {
    int id = 0;
    int group = 0;
    int awake = 0;
    int level = 0;
    int costCards = 0;
    int costCoin = 0;
    List<IntIntTerm> cost;
    List<int> skillId;
    int hpAdd = 0;
    int hpRate = 0;
    int atkAdd = 0;
    int atkRate = 0;
    int pDefAdd = 0;
    int pDefRate = 0;
    int mDefAdd = 0;
    int mDefRate = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRuneAwake, (),
                      (id, group, awake, level, costCards, costCoin, cost, skillId, hpAdd, hpRate, atkAdd, atkRate,
                       pDefAdd, pDefRate, mDefAdd, mDefRate))

/// The bonus of a set of runes that have reached a level.
struct ConfigRuneSuit : Row<ConfigRuneSuit> {
    int id = 0;
    int needLevel = 0;
    int atkAdd = 0;
    int hpAdd = 0;
    int defAdd = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRuneSuit, (), (id, needLevel, atkAdd, hpAdd, defAdd))

}  // namespace lantern
