#pragma once

#include "config/row.h"

namespace lantern {

/// One level of a formation spell (a team skill).
struct ConfigSpell : Row<ConfigSpell> {
    int id = 0;
    std::string icon;
    int spellId = 0;
    int level = 0;
    int relId = 0;  ///< the battle skill that casts it
    std::string show;
    int type = 0;
    int grade = 0;
    int dunid = 0;
    int activate = 0;
    int param = 0;
    int pLevel = 0;
    int costPoint = 0;
    int costCoin = 0;
    int score = 0;
    int heroId = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigSpell, (),
                      (id, icon, spellId, level, relId, show, type, grade, dunid, activate, param, pLevel, costPoint,
                       costCoin, score, heroId))

/// The spell grades allowed at a player level.
struct ConfigSpellLvLimit : Row<ConfigSpellLvLimit> {
    int id = 0;
    int pLevel = 0;
    List<int> grade;
};
BOOST_DESCRIBE_STRUCT(ConfigSpellLvLimit, (), (id, pLevel, grade))

/// The spell points gained at a level.
struct ConfigSpellPoint : Row<ConfigSpellPoint> {
    int id = 0;
    int level = 0;
    int nendExp = 0;
    List<int> points;
};
BOOST_DESCRIBE_STRUCT(ConfigSpellPoint, (), (id, level, nendExp, points))

/// What the lead hero gains at a formation score.
struct ConfigSpellScore : Row<ConfigSpellScore> {
    int id = 0;
    int score = 0;
    List<int> attr;  ///< hit points, attack, physical and magic defence
};
BOOST_DESCRIBE_STRUCT(ConfigSpellScore, (), (id, score, attr))

}  // namespace lantern
