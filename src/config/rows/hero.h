#pragma once

#include "config/row.h"

namespace lantern {

/// A hero of the catalogue, with the ids that link it to its attributes, skills and advancement.
struct ConfigHero : Row<ConfigHero> {
    int id = 0;
    std::string name;
    int sex = 0;
    std::string icon;
    int resourceID = 0;
    int camp = 0;
    int classes = 0;
    int attack = 0;
    std::string desc;
    int quality = 0;
    int attrId = 0;  ///< ConfigHeroAttr.id
    int attckId = 0;
    int spellId = 0;
    int passiveId = 0;
    int specialId = 0;      ///< ConfigHeroSkill.group
    int awakeId = 0;        ///< ConfigHeroAwake.group
    int starId = 0;         ///< ConfigHeroStar.group
    int flyId = 0;          ///< ConfigHeroFlyUp.group
    List<IntStrTerm> fate;  ///< ConfigFate.group and a text
    int chipId = 0;
    int chipNum = 0;
    int maxRage = 0;
    int redRage = 0;
    int redRageDam = 0;
    int isOpen = 0;
    int obtainId = 0;
    int initRage = 0;
    std::string Changename;
    List<IntStrTerm> Changefate;
};
BOOST_DESCRIBE_STRUCT(ConfigHero, (),
                      (id, name, sex, icon, resourceID, camp, classes, attack, desc, quality, attrId, attckId, spellId,
                       passiveId, specialId, awakeId, starId, flyId, fate, chipId, chipNum, maxRage, redRage,
                       redRageDam, isOpen, obtainId, initRage, Changename, Changefate))

/// A hero's base attributes and their growth per level.
struct ConfigHeroAttr : Row<ConfigHeroAttr> {
    int id = 0;
    int rage = 0;
    int health = 0;
    int hpInc = 0;
    int hpAdd = 0;
    int attck = 0;
    int atkInc = 0;
    int atkAdd = 0;
    int pDefInit = 0;
    int pDefInc = 0;
    int pDefAdd = 0;
    int mDefInit = 0;
    int mDefInc = 0;
    int mDefAdd = 0;
    int criInit = 0;
    int criRes = 0;
    int miss = 0;
    int dodge = 0;
    int blockRes = 0;
    int block = 0;
    int blockDmgDown = 0;
    int criDmgAdd = 0;
    int criDmgDown = 0;
    int dmgAdd = 0;
    int dmgDown = 0;
    int pkAdd = 0;
    int pkDown = 0;
    int chaosRes = 0;
    int silentRes = 0;
    int frozeRes = 0;
    int stunRes = 0;
    int burnRes = 0;
    int poisonRes = 0;
    int spaceDmgAdd = 0;
    int spaceDmgDown = 0;
    int greDmgAdd = 0;
    int greDmgDown = 0;
    int norDmgAdd = 0;
    int norDmgDown = 0;
    int holyDmgAdd = 0;
    int holyDmgDown = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroAttr, (),
                      (id, rage, health, hpInc, hpAdd, attck, atkInc, atkAdd, pDefInit, pDefInc, pDefAdd, mDefInit,
                       mDefInc, mDefAdd, criInit, criRes, miss, dodge, blockRes, block, blockDmgDown, criDmgAdd,
                       criDmgDown, dmgAdd, dmgDown, pkAdd, pkDown, chaosRes, silentRes, frozeRes, stunRes, burnRes,
                       poisonRes, spaceDmgAdd, spaceDmgDown, greDmgAdd, greDmgDown, norDmgAdd, norDmgDown, holyDmgAdd,
                       holyDmgDown))

/// The star and awakening caps, price and transfer values of one hero quality.
struct ConfigHeroQuality : Row<ConfigHeroQuality> {
    int id = 0;
    int quality = 0;
    int price = 0;
    int levelTrans = 0;
    int awakeTrans = 0;
    int starTrans = 0;
    int flyupTrans = 0;
    int starMax = 0;
    int awakeMax = 0;

    int Key() const { return quality; }
};
BOOST_DESCRIBE_STRUCT(ConfigHeroQuality, (),
                      (id, quality, price, levelTrans, awakeTrans, starTrans, flyupTrans, starMax, awakeMax))

/// A talent skill: how it unlocks and what it adds.
struct ConfigHeroSkill : Row<ConfigHeroSkill> {
    int id = 0;
    int group = 0;
    std::string skillName;
    std::string icon;
    int addRange = 0;
    int condType = 0;  ///< 0 owned, 1 awakening, 2 stars
    int condParam = 0;
    int spParam1 = 0;
    int spParam2 = 0;
    int spellId = 0;
    int spellLevel = 0;
    List<IntIntTerm> attr;
    std::string ChangeskillName;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroSkill, (),
                      (id, group, skillName, icon, addRange, condType, condParam, spParam1, spParam2, spellId,
                       spellLevel, attr, ChangeskillName))

/// The chip of a hero, and how many of them make the hero.
struct ConfigHeroChip : Row<ConfigHeroChip> {
    int id = 0;
    std::string name;
    std::string icon;
    int heroId = 0;
    int need = 0;
    int quality = 0;
    int heroCoin = 0;
    int heroExp = 0;
    int jump = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroChip, (), (id, name, icon, heroId, need, quality, heroCoin, heroExp, jump))

/// How heroes of one quality are scored.
struct ConfigHeroScore : Row<ConfigHeroScore> {
    int id = 0;
    int quality = 0;
    int scoreMax = 0;
    int baseScore = 0;
    int starScore = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigHeroScore, (), (id, quality, scoreMax, baseScore, starScore))

/// One level of a bond between a hero and a partner.
struct ConfigFate : Row<ConfigFate> {
    int id = 0;
    int group = 0;
    int level = 0;
    std::string name;
    std::string desc;
    int condType = 0;
    int fateId = 0;
    int condParam = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigFate, (), (id, group, level, name, desc, condType, fateId, condParam, reward))

/// A skin, and the attributes it grants when owned for ever or for a limited time.
struct ConfigFashion : Row<ConfigFashion> {
    int id = 0;
    int role = 0;
    int sort = 0;
    std::string name;
    int quality = 0;
    std::string icon;
    std::string bigIcon;
    int model = 0;
    int isShow = 0;
    int price = 0;
    List<IntIntTerm> forever;
    List<IntIntTerm> limit;
};
BOOST_DESCRIBE_STRUCT(ConfigFashion, (),
                      (id, role, sort, name, quality, icon, bigIcon, model, isShow, price, forever, limit))

}  // namespace lantern
