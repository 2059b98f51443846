#pragma once

#include "config/row.h"

namespace lantern {

/// How an attack is shown. Effect columns hold ConfigEffectTable ids separated by ";", or "-1".
struct ConfigAtkTypeModel : Row<ConfigAtkTypeModel> {
    int id = 0;
    std::string atkEffectId;
    int atkModel = 0;
    int findTarget = 0;
    int atkAni = 0;
    int atkAllTime = 0;
    List<int> beAtkTime;
    std::string flyEffectId;
    int createFlyTime = 0;
    std::string battackEffectPos;  ///< a bone of the target
    int battackAni = 0;
    std::string byAtkEffectId;
    std::string markEffectId;  ///< one id only
    int isBlack = 0;
    int isHide = 0;
    std::string nearAtkPosOffset;  ///< "x,y,z"; "0" or "-1" for none
    int startHide = 0;
    int lastHide = 0;
    int isFriend = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigAtkTypeModel, (),
                      (id, atkEffectId, atkModel, findTarget, atkAni, atkAllTime, beAtkTime, flyEffectId, createFlyTime,
                       battackEffectPos, battackAni, byAtkEffectId, markEffectId, isBlack, isHide, nearAtkPosOffset,
                       startHide, lastHide, isFriend))

/// A visual effect: its template, where it appears and for how long.
struct ConfigEffectTable : Row<ConfigEffectTable> {
    int id = 0;
    std::string name;
    int effectInitPos = 0;
    std::string createEffectPos;  ///< bones separated by ";"
    std::string boneOffset;       ///< "x,y,z"; "0" or "-1" for none
    int continueTime = 0;
    int hasAnim = 0;
    int isFrozen = 0;
    int modelScale = 0;
    int effectLayer = 0;
    int useScaleFactor = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigEffectTable, (),
                      (id, name, effectInitPos, createEffectPos, boneOffset, continueTime, hasAnim, isFrozen,
                       modelScale, effectLayer, useScaleFactor))

/// The model of a hero, monster, pet or city character. "0", "-1" or "" is no offset or scale.
struct ConfigRoleResourceTable : Row<ConfigRoleResourceTable> {
    int id = 0;
    std::string resourceName;
    int bornEffectID = 0;
    int bornAni = 0;
    int dieEffectID = 0;
    int die = 0;
    int winEffectID = 0;
    float fxObjSacleFactor = 0;
    std::string resourceOffset;  ///< "x,y,z"
    std::string resUIOffset;     ///< "x,y"
    std::string resUIScale;      ///< "x,y,z"
    List<IntIntTerm> bornList;   ///< entry effects with their animations
};
BOOST_DESCRIBE_STRUCT(ConfigRoleResourceTable, (),
                      (id, resourceName, bornEffectID, bornAni, dieEffectID, die, winEffectID, fxObjSacleFactor,
                       resourceOffset, resUIOffset, resUIScale, bornList))

}  // namespace lantern
