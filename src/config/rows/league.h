#pragma once

#include "config/row.h"

namespace lantern {

/// A league.
struct ConfigLeague : Row<ConfigLeague> {
    int id = 0;
    std::string lName;
    std::string icon;
};
BOOST_DESCRIBE_STRUCT(ConfigLeague, (), (id, lName, icon))

/// A league boss.
struct ConfigLeagueBoss : Row<ConfigLeagueBoss> {
    int id = 0;
    std::string name;
    std::string icon;
    int quality = 0;
    int heroid = 0;
    int dropid = 0;
    int lscore = 0;
    int pscore = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueBoss, (), (id, name, icon, quality, heroid, dropid, lscore, pscore))

/// The reward for a rank against a league boss.
struct ConfigBossReward : Row<ConfigBossReward> {
    int id = 0;
    int quality = 0;
    int rank = 0;
    int lScore = 0;
    int pScore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigBossReward, (), (id, quality, rank, lScore, pScore, reward))

/// A city that leagues fight over.
struct ConfigLeagueCity : Row<ConfigLeagueCity> {
    int id = 0;
    int type = 0;
    std::string name;
    std::string icon;
    int quality = 0;
    int gateNum = 0;
    int gateLife = 0;
    int pointNum = 0;
    List<IntIntTerm> reward;
    List<int> link;  ///< the neighbouring cities
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueCity, (), (id, type, name, icon, quality, gateNum, gateLife, pointNum, reward, link))

/// When cities of one quality can be fought over.
struct ConfigFightCityTime : Row<ConfigFightCityTime> {
    int id = 0;
    int quality = 0;
    List<int> isOpen;
    std::string opemTime;
    int keepTime = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigFightCityTime, (), (id, quality, isOpen, opemTime, keepTime))

/// The reward for a rank in a city fight.
struct ConfigLeagueCityRankRwd : Row<ConfigLeagueCityRankRwd> {
    int id = 0;
    int quality = 0;
    int rank = 0;
    int pReward = 0;
    int lReward = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueCityRankRwd, (), (id, quality, rank, pReward, lReward, reward))

/// A personal league reward.
struct ConfigLeaguePerReward : Row<ConfigLeaguePerReward> {
    int id = 0;
    int limit = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigLeaguePerReward, (), (id, limit, reward))

/// A reward pool of the league.
struct ConfigLeaguePool : Row<ConfigLeaguePool> {
    int id = 0;
    int limit = 0;
    int pScore = 0;
    int lScore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigLeaguePool, (), (id, limit, pScore, lScore, reward))

/// The reward for a league's rank.
struct ConfigLeagueRankAward : Row<ConfigLeagueRankAward> {
    int id = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueRankAward, (), (id, reward))

/// The scores of a league robbery.
struct ConfigLeagueRobScore : Row<ConfigLeagueRobScore> {
    int id = 0;
    int robScore = 0;
    int pScoreReword = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueRobScore, (), (id, robScore, pScoreReword))

/// A league task and its place in a chain.
struct ConfigLeagueTask : Row<ConfigLeagueTask> {
    int id = 0;
    std::string desc;
    int type = 0;
    int refresh = 0;
    int condition = 0;
    List<int> param;
    int showParam = 0;
    std::string target;
    int pScore = 0;
    int lScore = 0;
    List<IntIntTerm> reward;
    int preTask = 0;
    int posTask = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueTask, (),
                      (id, desc, type, refresh, condition, param, showParam, target, pScore, lScore, reward, preTask,
                       posTask))

/// A league title with its attributes and rewards.
struct ConfigLeagueTitleReward : Row<ConfigLeagueTitleReward> {
    int id = 0;
    std::string title;
    int icon = 0;
    int score = 0;
    List<IntIntTerm> attr;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigLeagueTitleReward, (), (id, title, icon, score, attr, reward))

}  // namespace lantern
