#pragma once

#include "config/row.h"

namespace lantern {

/// A play mode: when it is open, to whom, and what it costs.
struct ConfigPlay : Row<ConfigPlay> {
    int id = 0;
    std::string playIcon;
    std::string uiName;
    std::string playName;
    std::string desc;
    int sceneid = 0;
    int type = 0;
    int isarmy = 0;
    List<int> weekOpen;
    int sign = 0;
    List<std::string> openTime;
    int keep = 0;
    int informTime = 0;
    int informId = 0;
    int isInform = 0;
    int costVit = 0;
    int costVim = 0;
    int free = 0;
    int maxNum = 0;
    int level = 0;
    int beforeId = 0;
    int beforeDun = 0;
    int maxBout = 0;  ///< the round limit of its battles
    std::string openweek;
    std::string opentime;
    List<int> show;
};
BOOST_DESCRIBE_STRUCT(ConfigPlay, (),
                      (id, playIcon, uiName, playName, desc, sceneid, type, isarmy, weekOpen, sign, openTime, keep,
                       informTime, informId, isInform, costVit, costVim, free, maxNum, level, beforeId, beforeDun,
                       maxBout, openweek, opentime, show))

/// A difficulty of the draw floors.
struct ConfigDrawDifficult : Row<ConfigDrawDifficult> {
    int id = 0;
    int sgroup = 0;
    List<IntIntTerm> mgroup;
    int dropid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigDrawDifficult, (), (id, sgroup, mgroup, dropid))

/// A draw floor and its rewards.
struct ConfigDrawFloor : Row<ConfigDrawFloor> {
    int id = 0;
    int floor = 0;
    int monster = 0;
    int difficult = 0;
    List<IntIntTerm> reward;
    List<IntIntTerm> prefect;
    int open = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigDrawFloor, (), (id, floor, monster, difficult, reward, prefect, open))

/// The enemies of the kill-star fight for a band of player levels.
struct ConfigKillStar : Row<ConfigKillStar> {
    int id = 0;
    int dLimit = 0;
    int uLimit = 0;
    int monGroup = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigKillStar, (), (id, dLimit, uLimit, monGroup))

/// What the kill-star window shows.
struct ConfigKillStarShow : Row<ConfigKillStarShow> {
    int id = 0;
    int type = 0;
    List<int> showid;
};
BOOST_DESCRIBE_STRUCT(ConfigKillStarShow, (), (id, type, showid))

/// A floor of the team fight against demons.
struct ConfigFuMo : Row<ConfigFuMo> {
    int id = 0;
    std::string chapter;
    std::string name;
    std::string icon;
    int model = 0;
    int level = 0;
    int monsterid = 0;
    std::string sceneid;
    std::string mapid;
    int money = 0;
    int dropid = 0;
    List<IntIntTerm> rewake;
};
BOOST_DESCRIBE_STRUCT(ConfigFuMo, (),
                      (id, chapter, name, icon, model, level, monsterid, sceneid, mapid, money, dropid, rewake))

/// An escort level.
struct ConfigDartLevel : Row<ConfigDartLevel> {
    int id = 0;
    std::string name;
    std::string icon;
    int upExp = 0;
    int num = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigDartLevel, (), (id, name, icon, upExp, num))

/// A kind of escort and its reward.
struct ConfigPressDart : Row<ConfigPressDart> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string modal;
    int rid = 0;
    int rnum = 0;
    int buy = 0;
    int add = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPressDart, (), (id, name, icon, modal, rid, rnum, buy, add))

/// A position in the fortress.
struct ConfigPengLaiPosition : Row<ConfigPengLaiPosition> {
    int id = 0;
    std::string name;
    std::string desc;
    int max = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigPengLaiPosition, (), (id, name, desc, max))

/// The fortress reward for a band of scores.
struct ConfigPenglaiReward : Row<ConfigPenglaiReward> {
    int id = 0;
    int dscore = 0;
    int uscore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigPenglaiReward, (), (id, dscore, uscore, reward))

/// The fortress merit reward for a band of scores.
struct ConfigPenglaiZhanGong : Row<ConfigPenglaiZhanGong> {
    int id = 0;
    int dscore = 0;
    int uscore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigPenglaiZhanGong, (), (id, dscore, uscore, reward))

}  // namespace lantern
