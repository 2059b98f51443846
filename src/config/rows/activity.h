#pragma once

#include "config/row.h"

namespace lantern {

/// A daily activity and when it opens.
struct ConfigActivityDaily : Row<ConfigActivityDaily> {
    int id = 0;
    std::string name;
    std::string icon;
    int sort = 0;
    int openLevel = 0;
    int openDungeon = 0;
    int isShow = 0;
    std::string uiName;
};
BOOST_DESCRIBE_STRUCT(ConfigActivityDaily, (), (id, name, icon, sort, openLevel, openDungeon, isShow, uiName))

/// A kind of mole in the hit-the-mice game. Ids run from 1 without gaps.
struct ConfigActivityMole : Row<ConfigActivityMole> {
    int id = 0;
    int group = 0;
    std::string resource;
    int type = 0;
    int peroid = 0;
    int times = 0;
    int total = 0;
    int score = 0;
    int awardID = 0;
    int awardNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigActivityMole, (),
                      (id, group, resource, type, peroid, times, total, score, awardID, awardNum))

/// The reward for a band of ranks in the hit-the-mice game.
struct ConfigActMoleRank : Row<ConfigActMoleRank> {
    int id = 0;
    int randUp = 0;
    int randDown = 0;
    int awardID = 0;
    int awardNum = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigActMoleRank, (), (id, randUp, randDown, awardID, awardNum))

/// One day of the sign-in grid `levek`.
struct ConfigDailySignUp : Row<ConfigDailySignUp> {
    int id = 0;
    int levek = 0;
    int rid = 0;
    int rnum = 0;
    int monthCard = 0;
    int superCard = 0;
    std::string desc;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigDailySignUp, (), (id, levek, rid, rnum, monthCard, superCard, desc, reward))

/// The rewards for reaching a level.
struct ConfigLevelAward : Row<ConfigLevelAward> {
    int id = 0;
    int level = 0;
    List<IntIntTerm> award;
    List<IntIntTerm> special;
};
BOOST_DESCRIBE_STRUCT(ConfigLevelAward, (), (id, level, award, special))

/// One step of the growth fund.
struct ConfigGrowUp : Row<ConfigGrowUp> {
    int id = 0;
    int needLvl = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigGrowUp, (), (id, needLvl, reward))

/// One level of the money pot.
struct ConfigMoneyPot : Row<ConfigMoneyPot> {
    int id = 0;
    int level = 0;
    int upExp = 0;
    int baseCoin = 0;
    List<int> ratio;
};
BOOST_DESCRIBE_STRUCT(ConfigMoneyPot, (), (id, level, upExp, baseCoin, ratio))

/// An entry of the event book.
struct ConfigEventBook : Row<ConfigEventBook> {
    int id = 0;
    std::string icon;
    std::string name;
    std::string desc;
    int pathid = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigEventBook, (), (id, icon, name, desc, pathid))

/// What is on at one time of day throughout the week.
struct ConfigWeekShowTable : Row<ConfigWeekShowTable> {
    int id = 0;
    std::string opentime;
    List<std::string> week;
};
BOOST_DESCRIBE_STRUCT(ConfigWeekShowTable, (), (id, opentime, week))

/// The heroes of one week.
struct ConfigWeekHero : Row<ConfigWeekHero> {
    int id = 0;
    List<int> hero;
};
BOOST_DESCRIBE_STRUCT(ConfigWeekHero, (), (id, hero))

/// A list of rare heroes with its two rewards.
struct ConfigRareHero : Row<ConfigRareHero> {
    int id = 0;
    List<int> heroid;
    int creward = 0;
    int sreward = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigRareHero, (), (id, heroid, creward, sreward))

/// The reward for a band of ranks in the rare-hero activity.
struct ConfigRareHeroScore : Row<ConfigRareHeroScore> {
    int id = 0;
    int uprank = 0;
    int downrank = 0;
    List<IntIntTerm> rewake;
};
BOOST_DESCRIBE_STRUCT(ConfigRareHeroScore, (), (id, uprank, downrank, rewake))

}  // namespace lantern
