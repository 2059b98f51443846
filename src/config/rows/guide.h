/*
 * Holds the data for the steps of the guide and for announcing features before and after they
 * open, with each struct's fields registered for reflection by name. It is data only: the
 * conditions are stored as numbers and text, and the code that reads a row has to evaluate them.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// One step of the guide: when it starts, what it points at and what ends it.
struct ConfigGuidInfo : Row<ConfigGuidInfo> {
    int id = 0;
    int group = 0;
    int type = 0;
    int must = 0;
    int level = 0;
    int dungeon = 0;
    int task = 0;
    int taskstate = 0;
    int ex = 0;
    std::string targetPath;
    int over = 0;
    // Both values are text whatever they hold, so a reader that needs a number has to convert them
    // and deal with an empty string, which is the default.
    std::string value1;
    std::string value2;
    int waitTime = 0;
    std::string sayInfo;
    int SaySound = 0;
    int posx = 0;
    int posy = 0;
    int mirror = 0;
    int handPosX = 0;
    int handPosY = 0;
    int handAngle = 0;
    int storyid = 0;
    int jump = 0;
    int nextid = 0;
    std::string defultWindow;
    int moveto = 0;
    std::string prefabName;
};
BOOST_DESCRIBE_STRUCT(ConfigGuidInfo, (),
                      (id, group, type, must, level, dungeon, task, taskstate, ex, targetPath, over, value1, value2,
                       waitTime, sayInfo, SaySound, posx, posy, mirror, handPosX, handPosY, handAngle, storyid, jump,
                       nextid, defultWindow, moveto, prefabName))

/// The notice that a feature is about to open.
struct ConfigOpenGuide : Row<ConfigOpenGuide> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string openCondition;
    int unlockCondition = 0;
    int unlockParam = 0;
    // A string, unlike the int of the same name in ConfigGuidInfo.
    std::string jump;
    int getRewardCondition = 0;
    // The described name is taken from this spelling, so renaming the field also changes the name
    // that reflection reports.
    int getRwardParam1 = 0;
    int getRwardParam2 = 0;
    std::string detail;
    List<IntIntTerm> reward;
    int specialID = 0;
    int specialNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigOpenGuide, (),
                      (id, name, icon, openCondition, unlockCondition, unlockParam, jump, getRewardCondition,
                       getRwardParam1, getRwardParam2, detail, reward, specialID, specialNum))

/// The panel that presents a newly opened feature.
struct ConfigOpenGuidePanel : Row<ConfigOpenGuidePanel> {
    int id = 0;
    std::string systemName;
    std::string icon;
    int openLevel = 0;
    int taskID = 0;
    int dungeonID = 0;
    int guideID = 0;
    std::string desc;
    std::string jumpUIName;
};
BOOST_DESCRIBE_STRUCT(ConfigOpenGuidePanel, (),
                      (id, systemName, icon, openLevel, taskID, dungeonID, guideID, desc, jumpUIName))

}  // namespace lantern
