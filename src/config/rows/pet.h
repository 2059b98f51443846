#pragma once

#include "config/row.h"

namespace lantern {

/// A pet, with the ids that link it to its attributes, skills and advancement.
struct ConfigPet : Row<ConfigPet> {
    int id = 0;
    int isOpen = 0;
    std::string icon;
    std::string name;
    std::string desc;
    int resourceId = 0;
    int quality = 0;
    int type = 0;
    int attrId = 0;
    int starId = 0;
    int awakeId = 0;
    List<int> skillId;
    int talentId = 0;
    int chipId = 0;
    int chipNum = 0;
    int obtainId = 0;
    std::string stand1;  ///< idle animation as a mount
    std::string move;    ///< moving animation as a mount
};
BOOST_DESCRIBE_STRUCT(ConfigPet, (),
                      (id, isOpen, icon, name, desc, resourceId, quality, type, attrId, starId, awakeId, skillId,
                       talentId, chipId, chipNum, obtainId, stand1, move))

/// A pet's base attributes and their growth per level.
struct ConfigPetAttr : Row<ConfigPetAttr> {
    int id = 0;
    int health = 0;
    int hpInc = 0;
    int attck = 0;
    int atkInc = 0;
    int pDefInit = 0;
    int pDefInc = 0;
    int mDefInit = 0;
    int mDefInc = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetAttr, (), (id, health, hpInc, attck, atkInc, pDefInit, pDefInc, mDefInit, mDefInc))

/// The prices and caps of one pet quality.
struct ConfigPetQuality : Row<ConfigPetQuality> {
    int id = 0;
    int quality = 0;
    int reborn = 0;
    int starPrice = 0;
    int awakePrice = 0;
    int starMax = 0;
    int awakeMax = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetQuality, (), (id, quality, reborn, starPrice, awakePrice, starMax, awakeMax))

/// The experience a pet needs to reach a level.
struct ConfigPetLevelUp : Row<ConfigPetLevelUp> {
    int level = 0;
    List<int> exp;  ///< at quality minus 3

    int Key() const { return level; }
};
BOOST_DESCRIBE_STRUCT(ConfigPetLevelUp, (), (level, exp))

/// One star level of a pet: what it costs and what it adds.
struct ConfigPetStar : Row<ConfigPetStar> {
    int id = 0;
    int group = 0;
    int level = 0;
    int costChip = 0;
    int costCoin = 0;
    int hpAdd = 0;
    int hpRate = 0;
    int atkAdd = 0;
    int atkRate = 0;
    int pDefAdd = 0;
    int pDefRate = 0;
    int mDefAdd = 0;
    int mDefRate = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetStar, (),
                      (id, group, level, costChip, costCoin, hpAdd, hpRate, atkAdd, atkRate, pDefAdd, pDefRate, mDefAdd,
                       mDefRate))

/// One awakening level of a pet: what it costs and what it adds.
struct ConfigPetAwake : Row<ConfigPetAwake> {
    int id = 0;
    int group = 0;
    int awake = 0;
    int level = 0;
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
BOOST_DESCRIBE_STRUCT(ConfigPetAwake, (),
                      (id, group, awake, level, costCoin, cost, skillId, hpAdd, hpRate, atkAdd, atkRate, pDefAdd,
                       pDefRate, mDefAdd, mDefRate))

/// A pet's talent at one star.
struct ConfigPetTalent : Row<ConfigPetTalent> {
    int id = 0;
    int group = 0;
    int star = 0;
    std::string icon;
    std::string name;
    int level = 0;
    List<IntIntTerm> attr;
};
BOOST_DESCRIBE_STRUCT(ConfigPetTalent, (), (id, group, star, icon, name, level, attr))

/// The chip of a pet, and how many of them make the pet.
struct ConfigPetChip : Row<ConfigPetChip> {
    int id = 0;
    std::string name;
    std::string chip;  ///< the picture
    int quality = 0;
    int petId = 0;
    int need = 0;
    int petCoin = 0;
    int petExp = 0;
    int jump = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetChip, (), (id, name, chip, quality, petId, need, petCoin, petExp, jump))

/// How pets are scored. The id is the quality minus 1.
struct ConfigPetScore : Row<ConfigPetScore> {
    int id = 0;
    int quality = 0;
    int scoreMax = 0;
    int baseScore = 0;
    int starScore = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetScore, (), (id, quality, scoreMax, baseScore, starScore))

/// The attributes gained at a pet score.
struct ConfigPetScoreAttr : Row<ConfigPetScoreAttr> {
    int id = 0;
    int score = 0;
    int hpAdd = 0;
    int atkAdd = 0;
    int pDefAdd = 0;
    int mDefAdd = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetScoreAttr, (), (id, score, hpAdd, atkAdd, pDefAdd, mDefAdd))

/// What pets gather while the player is away.
struct ConfigPetOffLine : Row<ConfigPetOffLine> {
    int id = 0;
    std::string name;
    std::string bg;
    int needScore = 0;
    int time = 0;
    int exp = 0;
    List<IntIntTerm> drop;
    int showDrop = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPetOffLine, (), (id, name, bg, needScore, time, exp, drop, showDrop))

/// What pets add to money, experience and drops.
struct ConfigPetOutput : Row<ConfigPetOutput> {
    int id = 0;
    int money = 0;
    int expScale = 0;
    List<int> dropAdd;
};
BOOST_DESCRIBE_STRUCT(ConfigPetOutput, (), (id, money, expScale, dropAdd))

}  // namespace lantern
