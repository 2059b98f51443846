/*
 * Describes battle skills as layers of data. A ConfigSkill row is one level of a skill and names
 * its event groups in `events`; a ConfigSkillEventGroup row carries a chance, a target choice and
 * the pairs in `nextEvent`; a ConfigSkillEvent row carries conditions, a target choice and one
 * effect. Both event types have their own probability and target members, so changing them in one
 * row does not alter the other.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// One level of a battle skill.
struct ConfigSkill : Row<ConfigSkill> {
    int id = 0;
    int group = 0;
    int level = 0;
    std::string name;
    std::string showTex;
    std::string desc;
    std::string targetdesc;
    std::string upDesc;
    std::string icon;
    int type = 0;
    int groupAtk = 0;
    int condition = 0;
    int energyCost = 0;
    int coldDown = 0;
    int execMax = 0;  ///< uses per round
    int probability = 0;
    // An empty list names no event group. The ids are plain numbers, so the type also accepts one
    // that has no matching row.
    List<int> events;  ///< ConfigSkillEventGroup ids
    int minRage = 0;
    int maxRage = 0;
    int changeRage = 0;
    std::string Changename;
    std::string Changedesc;
};
BOOST_DESCRIBE_STRUCT(ConfigSkill, (),
                      (id, group, level, name, showTex, desc, targetdesc, upDesc, icon, type, groupAtk, condition,
                       energyCost, coldDown, execMax, probability, events, minRage, maxRage, changeRage, Changename,
                       Changedesc))

/// One effect of a skill: when it fires, on whom, and what it does.
struct ConfigSkillEvent : Row<ConfigSkillEvent> {
    int id = 0;
    List<int> condition;
    // Kept apart from `condition`, so the two lists can differ in length; code that pairs them by
    // index has to stay within the shorter one.
    List<int> condParam;
    int probability = 0;
    int targetCamp = 0;
    int targetChoose = 0;
    int targetParam = 0;
    int effectType = 0;
    List<int> effectParam;
    int canDodge = 0;
    int canCritical = 0;
    int block = 0;
    int fxId = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSkillEvent, (),
                      (id, condition, condParam, probability, targetCamp, targetChoose, targetParam, effectType,
                       effectParam, canDodge, canCritical, block, fxId))

/// Skill events that share a chance and a choice of targets.
struct ConfigSkillEventGroup : Row<ConfigSkillEventGroup> {
    int id = 0;
    int probability = 0;
    int targetCamp = 0;
    int targetChoose = 0;
    int targetParam = 0;
    int setTarget = 0;
    int showTarget = 0;
    int publicTarget = 0;
    List<IntIntTerm> nextEvent;
};
BOOST_DESCRIBE_STRUCT(ConfigSkillEventGroup, (),
                      (id, probability, targetCamp, targetChoose, targetParam, setTarget, showTarget, publicTarget,
                       nextEvent))

}  // namespace lantern
