/*
 * Defines plain data rows for heroes, their attributes and skills, and the parts that make up a
 * skill use: its condition, targets, effect, stacking and buffs. These parts are separate row
 * types joined by numeric ids, so resolving one use takes several lookups, and each lookup has to
 * cope with finding no row. The structs have no methods of their own; BOOST_DESCRIBE_STRUCT
 * exposes their members to generic code.
 */
#pragma once

// Row formats for which the client loads no table: their containers stay empty.

#include "config/row.h"

namespace lantern {

/// A hero.
struct configHeros : Row<configHeros> {
    int id = 0;
    std::string intro;
    std::string name;
    std::string title;
    int sex = 0;
    std::string icon;
    std::string modelPath;
    int camp = 0;
    int profession = 0;
    int atkWay = 0;
    std::string describe;
    int quality = 0;
    int attrId = 0;
    int atkId = 0;
    int skillId = 0;
    int passivitySkillId = 0;
    int exclusiveSkillId = 0;
    int awakeId = 0;
    int upStarId = 0;
    List<int> luckList;
    // The spelling has to match the description list below, because the macro refers to each
    // member by name; renaming it in just one of the two places does not compile.
    int pathckId = 0;
    int pathckNum = 0;
};
BOOST_DESCRIBE_STRUCT(configHeros, (),
                      (id, intro, name, title, sex, icon, modelPath, camp, profession, atkWay, describe, quality,
                       attrId, atkId, skillId, passivitySkillId, exclusiveSkillId, awakeId, upStarId, luckList,
                       pathckId, pathckNum))

/// A hero's attributes.
struct configHeroAttrTable : Row<configHeroAttrTable> {
    int id = 0;
    int maxRage = 0;
    // Health, attack, `phy` and `mag` each have three members: an `init` value, an `UpAdd` value
    // and a `Sub` value. The attributes from `initCritical` onwards have only the `init` one, so
    // code that handles the groups of three cannot be extended to them unchanged.
    int initMaxHealth = 0;
    int maxHealthUpAdd = 0;
    int maxHealthSub = 0;
    int initAtk = 0;
    int atkUpAdd = 0;
    int atkSub = 0;
    int initPhy = 0;
    int phyUpAdd = 0;
    int phySub = 0;
    int initMag = 0;
    int magUpAdd = 0;
    int magSub = 0;
    int initCritical = 0;
    int initResistCritical = 0;
    int initMiss = 0;
    int initDodge = 0;
    int initResistBlock = 0;
    int initBlock = 0;
    int initBlockDamageDown = 0;
    int initCriticalDamageUp = 0;
    int initCriticalDamageDown = 0;
};
// A name left out of this list still compiles, but code that fills a row by walking the
// description would then leave that member at its initial 0. Extend the list whenever a member is
// added.
BOOST_DESCRIBE_STRUCT(configHeroAttrTable, (),
                      (id, maxRage, initMaxHealth, maxHealthUpAdd, maxHealthSub, initAtk, atkUpAdd, atkSub, initPhy,
                       phyUpAdd, phySub, initMag, magUpAdd, magSub, initCritical, initResistCritical, initMiss,
                       initDodge, initResistBlock, initBlock, initBlockDamageDown, initCriticalDamageUp,
                       initCriticalDamageDown))

/// A hero's skill.
struct configHeroSkills : Row<configHeroSkills> {
    int id = 0;
    std::string name;
    std::string describe;
    std::string icon;
    int skillType = 0;
    int typePara = 0;
    int skillAttr = 0;
    List<IntIntTerm> caseGroup;
};
BOOST_DESCRIBE_STRUCT(configHeroSkills, (), (id, name, describe, icon, skillType, typePara, skillAttr, caseGroup))

/// One use of a skill.
struct configSkillUsages : Row<configSkillUsages> {
    int id = 0;
    int usageProduceType = 0;
    int usageTargetId = 0;
    int usageProduceTermId = 0;
    int usageProduceOdds = 0;
    int oddsLim = 0;
    // One row can name several cases, but only one target and one produce term, since those are
    // single ids. An empty list names no case.
    List<int> usageCaseId;
};
BOOST_DESCRIBE_STRUCT(configSkillUsages, (),
                      (id, usageProduceType, usageTargetId, usageProduceTermId, usageProduceOdds, oddsLim, usageCaseId))

/// The effect of a use.
struct configUsageCase : Row<configUsageCase> {
    int id = 0;
    int usageType = 0;
    List<int> usageParaList;
    std::string byAtkEffectId;
};
BOOST_DESCRIBE_STRUCT(configUsageCase, (), (id, usageType, usageParaList, byAtkEffectId))

/// How uses stack.
struct configUsageOverlay : Row<configUsageOverlay> {
    int id = 0;
    int overlayScope = 0;
    int scopePara = 0;
    int overlayOdds = 0;
    int maxOverlayCount = 0;
    int overlayRelation = 0;
    // The type does not limit this index, and an int can also be negative, so check it against the
    // size of the list it is applied to. An unset index cannot be told from a stored 0.
    int overlayEffectParaIndex = 0;
    int overlayValue = 0;
};
BOOST_DESCRIBE_STRUCT(configUsageOverlay, (),
                      (id, overlayScope, scopePara, overlayOdds, maxOverlayCount, overlayRelation,
                       overlayEffectParaIndex, overlayValue))

/// The condition of a use.
struct configUsageProduceTerm : Row<configUsageProduceTerm> {
    int id = 0;
    int produceTerm = 0;
    List<int> termParaList;
};
BOOST_DESCRIBE_STRUCT(configUsageProduceTerm, (), (id, produceTerm, termParaList))

/// The targets of a use.
struct configUsageTarget : Row<configUsageTarget> {
    int id = 0;
    int target = 0;
    int TargetAttr = 0;
    int targetType = 0;
    // Three fixed slots, unlike the open-ended `termParaList` of configUsageProduceTerm. An unset
    // slot reads 0, the same as a stored 0, and a fourth parameter would need both a new member
    // and a new entry in the description list.
    int TypePara1 = 0;
    int TypePara2 = 0;
    int TypePara3 = 0;
};
BOOST_DESCRIBE_STRUCT(configUsageTarget, (), (id, target, TargetAttr, targetType, TypePara1, TypePara2, TypePara3))

/// A buff left by a use.
struct configBuffUsage : Row<configBuffUsage> {
    int id = 0;
    std::string name;
    int buffBigGroup = 0;
    int buffSmallGroup = 0;
    int skillCaseId = 0;
    int lastRound = 0;
    // This and `isOverlay` are ints, not bools: in a condition any nonzero value counts as true,
    // so 2 passes `if (isDisperse)` but fails `isDisperse == 1`.
    int isDisperse = 0;
    int isOverlay = 0;
    int overlayUsageID = 0;
};
BOOST_DESCRIBE_STRUCT(configBuffUsage, (),
                      (id, name, buffBigGroup, buffSmallGroup, skillCaseId, lastRound, isDisperse, isOverlay,
                       overlayUsageID))

}  // namespace lantern
