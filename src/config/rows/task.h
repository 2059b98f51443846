/*
 * Holds the rows for tasks, daily tasks and achievements, together with the rewards for reaching a
 * score or a number of points. The structs describe the goals and rewards only: none of them has a
 * member for a player's progress, which therefore has to be kept elsewhere.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// A task and its place in a chain.
struct ConfigTask : Row<ConfigTask> {
    int id = 0;
    std::string name;
    int level = 0;
    int dungeon = 0;
    int storeId = 0;
    // The chain is stored in both directions, so an edit has to keep neighbours in step. To insert
    // task 15 between 10 and 11, set `nextId` of 10 and `preId` of 11 to 15, and give 15 a `preId`
    // of 10 and a `nextId` of 11.
    int preId = 0;
    int nextId = 0;
    int type = 0;
    std::string goal;
    int guidePost = 0;
    int npcID = 0;
    int quickly = 0;
    int jump = 0;
    std::string desc;
    int finish = 0;
    List<int> param;
    int rExp = 0;
    int hExp = 0;
    List<IntIntTerm> rewards;
    std::string Changetip;
};
BOOST_DESCRIBE_STRUCT(ConfigTask, (),
                      (id, name, level, dungeon, storeId, preId, nextId, type, goal, guidePost, npcID, quickly, jump,
                       desc, finish, param, rExp, hExp, rewards, Changetip))

/// A daily task.
struct ConfigTaskDaily : Row<ConfigTaskDaily> {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    int openLevel = 0;
    int condition = 0;
    int finish = 0;
    // A single number here, whereas `param` in ConfigTask and ConfigAchieveTask is a list, so code
    // that indexes those does not fit this type.
    int param = 0;
    int exp = 0;
    int score = 0;
    int jump = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigTaskDaily, (),
                      (id, name, desc, icon, openLevel, condition, finish, param, exp, score, jump, reward))

/// The reward for a day's task score.
struct ConfigDailyReward : Row<ConfigDailyReward> {
    int id = 0;
    int needScore = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigDailyReward, (), (id, needScore, reward))

/// The reward for a number of achievement points.
struct ConfigAchieveCount : Row<ConfigAchieveCount> {
    int id = 0;
    int point = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigAchieveCount, (), (id, point, reward))

/// A page of the achievement window.
struct ConfigAchievePage : Row<ConfigAchievePage> {
    int id = 0;
    int type = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(ConfigAchievePage, (), (id, type, name))

/// One step of the achievement `tid`.
struct ConfigAchieveTask : Row<ConfigAchieveTask> {
    int id = 0;
    int tid = 0;
    int sort = 0;
    // Easily mixed up with `title` below, which is a separate int member; this one is the text.
    std::string tittle;
    std::string path;
    std::string desc;
    int type = 0;
    int finish = 0;
    List<int> param;
    List<IntIntTerm> reward;
    int title = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigAchieveTask, (), (id, tid, sort, tittle, path, desc, type, finish, param, reward, title))

}  // namespace lantern
