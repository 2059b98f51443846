/*
 * Models a guild's buildings, ranks, sign-in, skills and tasks as rows of plain numbers and text,
 * registered with Boost.Describe so that fields can be visited by name. Nothing here computes
 * anything or links rows together: a task and its reward, for example, meet only through a star
 * count that the calling code has to supply.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// One level of the guild's buildings: what each needs and what each gives.
struct ConfigGuildBuilding : Row<ConfigGuildBuilding> {
    int id = 0;
    int level = 0;
    int palaceMoney = 0;
    int palaceCost = 0;
    int shopLevel = 0;
    int skillHallLevel = 0;
    int squareLevel = 0;
    int peopleNum = 0;
    // The skill, square and shop buildings each repeat the same three columns, Palace, Money and
    // Need, under their own prefix. They share one row, so removing a row takes that level away
    // from all of the buildings at once.
    int skillPalace = 0;
    int skillMoney = 0;
    int skillNeed = 0;
    int skillLevel = 0;
    int squarePalace = 0;
    int squareMoney = 0;
    int squareNeed = 0;
    int taskNum = 0;
    int addVit = 0;
    int addVim = 0;
    int towerLimit = 0;
    int shopPalace = 0;
    int shopMoney = 0;
    int shopNeed = 0;
    List<int> shopItem;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildBuilding, (),
                      (id, level, palaceMoney, palaceCost, shopLevel, skillHallLevel, squareLevel, peopleNum,
                       skillPalace, skillMoney, skillNeed, skillLevel, squarePalace, squareMoney, squareNeed, taskNum,
                       addVit, addVim, towerLimit, shopPalace, shopMoney, shopNeed, shopItem))

/// A rank within a guild and its rights.
struct ConfigGuildOffice : Row<ConfigGuildOffice> {
    int id = 0;
    std::string name;
    int num = 0;
    // The rights are ints, not bools: in a plain condition any nonzero value counts as true, so -1
    // passes just as 1 does, and the default 0 does not.
    int kick = 0;
    int join = 0;
    int openActivity = 0;
    int changeName = 0;
    int changeInfo = 0;
    int changeShowInfo = 0;
    int levelupBUild = 0;
    int transfer = 0;
    int addSkill = 0;
    int wages = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildOffice, (),
                      (id, name, num, kick, join, openActivity, changeName, changeInfo, changeShowInfo, levelupBUild,
                       transfer, addSkill, wages))

/// A way of signing in to the guild: what it costs and what it adds.
struct ConfigGuildSign : Row<ConfigGuildSign> {
    int id = 0;
    int moneyType = 0;
    int MoneyNum = 0;
    int addMoney = 0;
    int addBuild = 0;
    int addContribution = 0;
    int addGuildActive = 0;
    int addPersonActive = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildSign, (),
                      (id, moneyType, MoneyNum, addMoney, addBuild, addContribution, addGuildActive, addPersonActive))

/// One level of a guild skill.
struct ConfigGuildSkill : Row<ConfigGuildSkill> {
    int id = 0;
    int type = 0;
    std::string skillName;
    int skillLevel = 0;
    std::string icon;
    int buildLevel = 0;
    int needMoney = 0;
    int attrid = 0;
    int attrValue = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildSkill, (),
                      (id, type, skillName, skillLevel, icon, buildLevel, needMoney, attrid, attrValue))

/// A guild task.
struct ConfigGuildTask : Row<ConfigGuildTask> {
    int id = 0;
    std::string name;
    std::string icon;
    std::string info;
    int condition = 0;
    int jump = 0;
    int level = 0;
    int param = 0;
    List<int> finishStar;
    int getMethod = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildTask, (), (id, name, icon, info, condition, jump, level, param, finishStar, getMethod))

/// The reward of a guild task by its stars.
struct ConfigGuildTaskReward : Row<ConfigGuildTaskReward> {
    int id = 0;
    // The row has a star but no task id, so two tasks that end with the same stars read the same
    // reward.
    int star = 0;
    int money = 0;
    int contribution = 0;
    int guildActive = 0;
    int personActive = 0;
    // The build amount comes last here but second among the gains of ConfigGuildSign, so copy
    // between the two by name, not by position.
    int guildBuild = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigGuildTaskReward, (), (id, star, money, contribution, guildActive, personActive, guildBuild))

}  // namespace lantern
