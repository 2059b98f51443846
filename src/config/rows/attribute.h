#pragma once

#include "config/row.h"

namespace lantern {

/// How a fight attribute or a currency is shown in a reward or a cost.
struct ConfigAttrBase : Row<ConfigAttrBase> {
    int id = 0;
    std::string name;
    std::string enumName;
    std::string desc;
    std::string useage;
    std::string icon;
    int quality = 0;
    int obtainId = 0;
    std::string Changename;
    std::string Changedesc;
};
BOOST_DESCRIBE_STRUCT(ConfigAttrBase, (),
                      (id, name, enumName, desc, useage, icon, quality, obtainId, Changename, Changedesc))

/// How a camp is shown.
struct ConfigCamp : Row<ConfigCamp> {
    int id = 0;
    int campid = 0;
    std::string name;
    std::string icon;
    std::string desc;
};
BOOST_DESCRIBE_STRUCT(ConfigCamp, (), (id, campid, name, icon, desc))

/// A hero class and its modifiers in battle.
struct ConfigClass : Row<ConfigClass> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string infos;
    int dmgAdd = 0;
    int dmgDown = 0;
    int cureAdd = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigClass, (), (id, name, icon, infos, dmgAdd, dmgDown, cureAdd))

}  // namespace lantern
