/*
 * Gives the dungeon tables their C++ row types and lists every column for Boost.Describe, so that
 * generic code can walk the fields by name without knowing the type. The structs have no methods
 * of their own and share no state. Rows refer to other tables by plain integer ids rather than
 * pointers, so the reader has to look those rows up. The elite types repeat the normal ones field
 * by field instead of inheriting from them, which leaves the two families unrelated to the
 * compiler.
 */
#pragma once

#include "config/row.h"

namespace lantern {

/// A chapter of the normal dungeons.
struct ConfigChapter : Row<ConfigChapter> {
    int id = 0;
    int openLevel = 0;
    std::string chapterPageName;
    std::string chapterName;
    std::string smallPicture;
    std::string bigPicture;
    std::string backPicture;
    // Text, not a number: compared with < as strings, "10" comes before "9".
    std::string rank;
    // The three lists have their own lengths, so a position in one is not a valid index for
    // another.
    List<int> dun;
    List<int> dunBox;  ///< the dungeons that hold a box
    List<int> dunShowBox;
    int silverBox = 0;
    int silverShowBox = 0;
    int goldBox = 0;
    int goldShowBox = 0;
    std::string chapterChange;
    std::string chapterPageChangeName;
};
// A field left out of this list still compiles but stays invisible to code that walks the
// described members, so a new column goes in both places. The empty parentheses mean that the Row
// base is not described.
BOOST_DESCRIBE_STRUCT(ConfigChapter, (),
                      (id, openLevel, chapterPageName, chapterName, smallPicture, bigPicture, backPicture, rank, dun,
                       dunBox, dunShowBox, silverBox, silverShowBox, goldBox, goldShowBox, chapterChange,
                       chapterPageChangeName))

/// A normal dungeon.
struct ConfigDungeon : Row<ConfigDungeon> {
    int id = 0;
    std::string name;
    std::string dunIcon;
    std::string iconTex;
    std::string mapName;
    std::string sceneName;
    std::string monModel;
    int showLevel = 0;
    int missionId = 0;
    int playNum = 0;
    int dunPass = 0;
    int dropId = 0;
    int dropShowID = 0;
    int dropCoin = 0;
    int monster = 0;  ///< ConfigMonsterGroup.id
    List<int> story;  ///< ConfigStory ids
    int bossInfo = 0;
    List<int> bossModel;
    std::string Changename;
};
BOOST_DESCRIBE_STRUCT(ConfigDungeon, (),
                      (id, name, dunIcon, iconTex, mapName, sceneName, monModel, showLevel, missionId, playNum, dunPass,
                       dropId, dropShowID, dropCoin, monster, story, bossInfo, bossModel, Changename))

/// A chapter of the elite dungeons.
struct ConfigEliteChapter : Row<ConfigEliteChapter> {
    int id = 0;
    int openLevel = 0;
    // The one column that ConfigChapter lacks; the rest match it in name, type and order.
    int openChapter = 0;
    std::string chapterPageName;
    std::string chapterName;
    std::string smallPicture;
    std::string bigPicture;
    std::string backPicture;
    std::string rank;
    List<int> dun;
    List<int> dunBox;
    List<int> dunShowBox;
    int silverBox = 0;
    int silverShowBox = 0;
    int goldBox = 0;
    int goldShowBox = 0;
    std::string chapterChange;
    std::string chapterPageChangeName;
};
BOOST_DESCRIBE_STRUCT(ConfigEliteChapter, (),
                      (id, openLevel, openChapter, chapterPageName, chapterName, smallPicture, bigPicture, backPicture,
                       rank, dun, dunBox, dunShowBox, silverBox, silverShowBox, goldBox, goldShowBox, chapterChange,
                       chapterPageChangeName))

/// An elite dungeon, with the columns of a normal one.
struct ConfigEliteDungeon : Row<ConfigEliteDungeon> {
    // Row<ConfigEliteDungeon> and Row<ConfigDungeon> are distinct bases, so code for both kinds
    // must be a template or be written twice. To keep the columns equal, one added to either
    // struct has to be added to the other by hand.
    int id = 0;
    std::string name;
    std::string dunIcon;
    std::string iconTex;
    std::string mapName;
    std::string sceneName;
    std::string monModel;
    int showLevel = 0;
    int missionId = 0;
    int playNum = 0;
    int dunPass = 0;
    int dropId = 0;
    int dropShowID = 0;
    int dropCoin = 0;
    int monster = 0;
    List<int> story;
    int bossInfo = 0;
    List<int> bossModel;
    std::string Changename;
};
BOOST_DESCRIBE_STRUCT(ConfigEliteDungeon, (),
                      (id, name, dunIcon, iconTex, mapName, sceneName, monModel, showLevel, missionId, playNum, dunPass,
                       dropId, dropShowID, dropCoin, monster, story, bossInfo, bossModel, Changename))

/// One level of the gold-coin dungeon: its big and little monsters and what they pay.
struct ConfigDunMoney : Row<ConfigDunMoney> {
    int id = 0;
    int level = 0;
    int show = 0;
    int monster = 0;
    int mMoney = 0;
    int little = 0;
    int lMoney = 0;
};
BOOST_DESCRIBE_STRUCT(ConfigDunMoney, (), (id, level, show, monster, mMoney, little, lMoney))

/// An opponent of the visional dungeon.
struct ConfigVisionalDun : Row<ConfigVisionalDun> {
    int id = 0;
    int selOpponent = 0;
    int quality = 0;
    // A string here, while ConfigDunMoney::show is an int.
    std::string show;
    int canFight1 = 0;
    int canFight2 = 0;
    List<IntIntTerm> reward;
};
BOOST_DESCRIBE_STRUCT(ConfigVisionalDun, (), (id, selOpponent, quality, show, canFight1, canFight2, reward))

}  // namespace lantern
