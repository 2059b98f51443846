#pragma once

// Battles whose combatants are listed in the settings: those of the two test scenes, and the opening battle.

#include "base/describe.h"
#include "base/list.h"

namespace lantern {

enum class GameSceneType {
    GameScene,  ///< the game itself
    CeHua,      ///< the designers' test scene
    Art,        ///< the artists' test scene
};
BOOST_DESCRIBE_ENUM(GameSceneType, GameScene, CeHua, Art)

struct TestRoleInfo {
    int id = 20001;  ///< a hero or a monster
    int pos = 0;     ///< the slot within its side
    int rage = 65;
    int atkid = 31;
    int skillid = 32;
    int tianid = 36;  ///< the jewel skill
    List<int> passiveList;
};
BOOST_DESCRIBE_STRUCT(TestRoleInfo, (), (id, pos, rage, atkid, skillid, tianid, passiveList))

/// A part of the settings of `GameManager`.
struct TestBattleSettings {
    GameSceneType ShowType = GameSceneType::GameScene;
    List<TestRoleInfo> Attacks;
    List<TestRoleInfo> Defenders1;  ///< the enemy's three waves
    List<TestRoleInfo> Defenders2;
    List<TestRoleInfo> Defenders3;
    List<int> AFormation;  ///< the team skills of the two sides
    List<int> DFormation1;
    bool AutoCreateHero = false;  ///< draw the combatants in place of the lists
    bool isHeroHealth = false;    ///< the listed ones get a hundred times their hp

    /// In any simulated battle, heroes of `TihuanTeam` take over their slots as this round of this wave begins.
    bool HelpFight = false;
    int turn = 0;
    int round = 0;  ///< 2 at the earliest
    List<TestRoleInfo> TihuanTeam;
    List<int> posIndex;  ///< only its length counts: how many of `TihuanTeam` join

    bool IsTestScene() const { return ShowType != GameSceneType::GameScene; }
};
BOOST_DESCRIBE_STRUCT(TestBattleSettings, (),
                      (ShowType, Attacks, Defenders1, Defenders2, Defenders3, AFormation, DFormation1, AutoCreateHero,
                       isHeroHealth, HelpFight, turn, round, TihuanTeam, posIndex))

}  // namespace lantern
