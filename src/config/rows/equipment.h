#pragma once

#include "config/row.h"

namespace lantern {

/// A piece of equipment: its attributes and what it advances to.
struct ConfigEquipment : Row<ConfigEquipment> {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int index = 0;  ///< the slot
    int quality = 0;
    int level = 0;
    std::string showLevel;
    int starUp = 0;
    int initialId = 0;
    int nextId = 0;
    int needLevel = 0;
    int costCoin = 0;
    List<IntIntTerm> cost;
    int health = 0;
    int hpInc = 0;
    int attck = 0;
    int atkInc = 0;
    int pDefInit = 0;
    int pDefInc = 0;
    int mDefInit = 0;
    int mDefInc = 0;
    int addId = 0;
    int addAttr = 0;
    int price = 0;
    int sale = 0;
    int initCost = 0;
    int fateId = 0;
    int obtainId = 0;
    std::string name2;  ///< for the change-game mode
    std::string desc2;
};
BOOST_DESCRIBE_STRUCT(ConfigEquipment, (),
                      (id, name, desc, icon, index, quality, level, showLevel, starUp, initialId, nextId, needLevel,
                       costCoin, cost, health, hpInc, attck, atkInc, pDefInit, pDefInc, mDefInit, mDefInc, addId,
                       addAttr, price, sale, initCost, fateId, obtainId, name2, desc2))

/// The price of strengthening to the level that is the id.
struct ConfigEquipLevelUp : Row<ConfigEquipLevelUp> {
    int id = 0;
    int level = 0;
    List<int> price;  ///< one per slot
};
BOOST_DESCRIBE_STRUCT(ConfigEquipLevelUp, (), (id, level, price))

/// One star level of equipment: what it costs and what it adds.
struct ConfigEquipStarUp : Row<ConfigEquipStarUp> {
    int id = 0;
    int level = 0;
    int money = 0;
    List<IntIntTerm> cost;
    int addvalue = 0;
    int health = 0;
    int attck = 0;
    int pDefInit = 0;
    int mDefInit = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigEquipStarUp, (), (id, level, money, cost, addvalue, health, attck, pDefInit, mDefInit))

/// A material for raising the stars of equipment.
struct ConfigEquipStarMate : Row<ConfigEquipStarMate> {
    int id = 0;
    int exp = 0;
    int min = 0;
    int max = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigEquipStarMate, (), (id, exp, min, max))

/// The percentages a hero gains once the stars of its equipment add up to `level`.
struct ConfigEquipResonate : Row<ConfigEquipResonate> {
    int id = 0;
    int level = 0;
    int atk = 0;
    int hp = 0;
    int pdef = 0;
    int mdef = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigEquipResonate, (), (id, level, atk, hp, pdef, mdef))

/// A gem: where it fits, what it costs and what it adds.
struct ConfigGem : Row<ConfigGem> {
    int id = 0;
    std::string name;
    std::string icon;
    int inEquip = 0;  ///< the slot that takes it
    int quality = 0;
    int type = 0;
    int level = 0;
    int score = 0;
    int shopId = 0;
    int transformCost = 0;
    int costNum = 0;
    int costCoin = 0;
    int obtainId = 0;
    List<IntIntTerm> attr;
    std::string Changename;
};
BOOST_DESCRIBE_STRUCT(ConfigGem, (),
                      (id, name, icon, inEquip, quality, type, level, score, shopId, transformCost, costNum, costCoin,
                       obtainId, attr, Changename))

/// The percentage a slot gains once a hero's gem levels add up to `level`.
struct ConfigGemResonate : Row<ConfigGemResonate> {
    int id = 0;
    int level = 0;
    int position = 0;
    int addPercent = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGemResonate, (), (id, level, position, addPercent))

}  // namespace lantern
