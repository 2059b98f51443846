#pragma once

#include "config/row.h"

namespace lantern {

/// A monster: its look, skills and rage.
struct ConfigMonster : Row<ConfigMonster> {
    int id = 0;
    std::string name;
    std::string icon;
    int resourceID = 0;
    int monsterLv = 0;
    int camp = 0;
    int classes = 0;
    int attack = 0;
    int quality = 0;
    List<int> jewelSkill;
    int normalSkill = 0;
    int rangeSkill = 0;
    int passiveId1 = 0;
    int passiveId2 = 0;
    int maxRage = 0;
    int redRage = 0;
    int redRageDam = 0;
    int attrID = 0;  ///< ConfigMonsterAttr.id
    int initRage = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigMonster, (),
                      (id, name, icon, resourceID, monsterLv, camp, classes, attack, quality, jewelSkill, normalSkill,
                       rangeSkill, passiveId1, passiveId2, maxRage, redRage, redRageDam, attrID, initRage))

/// The battle attributes of a monster.
struct ConfigMonsterAttr : Row<ConfigMonsterAttr> {
    int id = 0;
    int groupID = 0;
    int level = 0;
    int health = 0;
    int rage = 0;
    int attck = 0;
    int pDefend = 0;
    int mDefend = 0;
    int crit = 0;
    int critDef = 0;
    int miss = 0;
    int dodge = 0;
    int blockRes = 0;
    int block = 0;
    int criDmgAdd = 0;
    int criDmgDown = 0;
    int chaosRes = 0;
    int silentRes = 0;
    int frozeRes = 0;
    int stunRes = 0;
    int burnRes = 0;
    int poisonRes = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigMonsterAttr, (),
                      (id, groupID, level, health, rage, attck, pDefend, mDefend, crit, critDef, miss, dodge, blockRes,
                       block, criDmgAdd, criDmgDown, chaosRes, silentRes, frozeRes, stunRes, burnRes, poisonRes))

/// Up to three waves of monsters by position; 0 leaves a position empty.
struct ConfigMonsterGroup : Row<ConfigMonsterGroup> {
    int id = 0;
    int monsterCount = 0;    ///< the number of waves
    List<IntIntTerm> scale;  ///< key: wave (from 0) * 10 + position (from 1); 10000 is full size
    List<int> enemy1;
    List<int> enemy2;
    List<int> enemy3;
};
BOOST_DESCRIBE_STRUCT(ConfigMonsterGroup, (), (id, monsterCount, scale, enemy1, enemy2, enemy3))

/// The attributes that the world boss is immune to in one week.
struct ConfigWbossImmuneAttr : Row<ConfigWbossImmuneAttr> {
    int id = 0;
    int week = 0;
    List<int> attr;
};
BOOST_DESCRIBE_STRUCT(ConfigWbossImmuneAttr, (), (id, week, attr))

/// The introduction of a boss.
struct ConfigShowBoss : Row<ConfigShowBoss> {
    int id = 0;
    std::string name;
    int resourceID = 0;
    std::string skillName;
    std::string classes;
    std::string skillDesc;
};
BOOST_DESCRIBE_STRUCT(ConfigShowBoss, (), (id, name, resourceID, skillName, classes, skillDesc))

}  // namespace lantern
