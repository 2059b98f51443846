#pragma once

#include "config/row.h"

namespace lantern {

/// A battle buff: how long it lasts, how it stacks and what it runs.
struct ConfigBuff : Row<ConfigBuff> {
    int id = 0;
    std::string name;
    int icon = 0;
    int effect = 0;
    int type = 0;
    int control = 0;
    int delTime = 0;
    int time = 0;
    int dispel = 0;
    int overlay = 0;
    int overMin = 0;
    int overMax = 0;
    List<int> fxId;  ///< ConfigBuffEffect ids
};
BOOST_DESCRIBE_STRUCT(ConfigBuff, (),
                      (id, name, icon, effect, type, control, delTime, time, dispel, overlay, overMin, overMax, fxId))

/// One effect of a buff, with its parameters.
struct ConfigBuffEffect : Row<ConfigBuffEffect> {
    int id = 0;
    int type = 0;
    List<int> effects;
};
BOOST_DESCRIBE_STRUCT(ConfigBuffEffect, (), (id, type, effects))

/// Files a buff under a type.
struct ConfigBuffType : Row<ConfigBuffType> {
    int id = 0;
    int type = 0;
    int buffid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigBuffType, (), (id, type, buffid))

}  // namespace lantern
