#pragma once

#include "config/row.h"

namespace lantern {

/// One star level of a star group: what it costs and what it adds.
struct ConfigHeroStar : Row<ConfigHeroStar> {
    int id = 0;
    int group = 0;
    int level = 0;
    int costChip = 0;
    int costCoin = 0;
    List<IntIntTerm> costChips;
    int atkAdd = 0;
    int atkRate = 0;
    int pDefAdd = 0;
    int pDefRate = 0;
    int mDefAdd = 0;
    int mDefRate = 0;
    int hpAdd = 0;
    int hpRate = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroStar, (),
                      (id, group, level, costChip, costCoin, costChips, atkAdd, atkRate, pDefAdd, pDefRate, mDefAdd,
                       mDefRate, hpAdd, hpRate))

/// One awakening level of an awakening group: what it needs and what it adds.
struct ConfigHeroAwake : Row<ConfigHeroAwake> {
    int id = 0;
    int group = 0;
    int awake = 0;
    int level = 0;  ///< the hero level needed
    List<IntIntTerm> cost;
    int costCoin = 0;
    int costChip = 0;
    std::string name;
    std::string desc;
    int addAttrId = 0;
    int addAttrNum = 0;
    List<int> passiveId;
    int skillAdd = 0;
    int spellAdd = 0;
    int hpAdd = 0;
    int hpRate = 0;
    int atkAdd = 0;
    int atkRate = 0;
    int pDefAdd = 0;
    int pDefRate = 0;
    int mDefAdd = 0;
    int mDefRate = 0;
    std::string Changename;
    std::string Changedesc;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroAwake, (),
                      (id, group, awake, level, cost, costCoin, costChip, name, desc, addAttrId, addAttrNum, passiveId,
                       skillAdd, spellAdd, hpAdd, hpRate, atkAdd, atkRate, pDefAdd, pDefRate, mDefAdd, mDefRate,
                       Changename, Changedesc))

/// One fly-up step. A hero's next step is the row with the next id.
struct ConfigHeroFlyUp : Row<ConfigHeroFlyUp> {
    int id = 0;
    int group = 0;
    int flytype = 0;
    int change = 0;
    int level = 0;
    int step = 0;
    std::string stepName;
    int stepup = 0;
    int herolevel = 0;
    int hp = 0;
    int atk = 0;
    int pdef = 0;
    int mdef = 0;
    int skill = 0;  ///< ConfigHeroFlyUpSkill.id
    int chip = 0;
    int money = 0;
    List<IntIntTerm> cost;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroFlyUp, (),
                      (id, group, flytype, change, level, step, stepName, stepup, herolevel, hp, atk, pdef, mdef, skill,
                       chip, money, cost))

/// The attributes, passive skills and replaced attacks that a fly-up step grants.
struct ConfigHeroFlyUpSkill : Row<ConfigHeroFlyUpSkill> {
    int id = 0;
    std::string name;
    std::string desc;
    List<IntIntTerm> addValue;
    List<int> passiveId;
    int norAtk = 0;
    int skillAtk = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroFlyUpSkill, (), (id, name, desc, addValue, passiveId, norAtk, skillAtk))

/// Damage changes between players. The id is the hero's star plus 100 times the lead hero's quality.
struct ConfigPKAttr : Row<ConfigPKAttr> {
    int id = 0;
    int star = 0;
    int dmgInc = 0;
    int dmgDown = 0;
    int isActive = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPKAttr, (), (id, star, dmgInc, dmgDown, isActive))

/// A constellation of the lead hero.
struct ConfigConstellation : Row<ConfigConstellation> {
    int id = 0;
    int stageLimit = 0;
    std::string name;
    std::string desc;
    int actParam = 0;
    List<IntIntTerm> addAttrs;
    int starLimit = 0;
    int rQuality = 0;
    std::string Changename;
    std::string Changedesc;
};
BOOST_DESCRIBE_STRUCT(ConfigConstellation, (),
                      (id, stageLimit, name, desc, actParam, addAttrs, starLimit, rQuality, Changename, Changedesc))

/// One stage of a constellation.
struct ConfigConsStage : Row<ConfigConsStage> {
    int id = 0;
    int group = 0;
    int stage = 0;
    std::string name;
    List<int> attr;  ///< hit points, attack, physical and magic defence
    int isStarUp = 0;
    int costNum = 0;
    int cHeroCoin = 0;
    int costCoin = 0;
    std::string Changename;
};
BOOST_DESCRIBE_STRUCT(ConfigConsStage, (),
                      (id, group, stage, name, attr, isStarUp, costNum, cHeroCoin, costCoin, Changename))

}  // namespace lantern
