#pragma once

#include <string>

#include <gmock/gmock.h>

#include "battle/setup/fight_manager.h"
#include "config/rows/hero.h"
#include "config/rows/monster.h"
#include "data/session.h"
#include "model/bag_info.h"
#include "model/team.h"
#include "net/messages/team.pb.h"
#include "support/battle/battles.h"
#include "support/config/tables.h"

namespace lantern {

/// A session that is ready for a NORMAL fight: one hero that needs two hits for the dungeon's one monster.
class FightTest : public testing::Test {
protected:
    static constexpr int lead = 20001;
    static constexpr int hero = 20150;
    static constexpr int monster = 120000;
    static constexpr int model = 40;
    static constexpr int rageSkills = 2;  ///< a skill group of two levels, which nobody has the rage for
    static constexpr int secondRageSkill = 902;
    static constexpr int spell = 9;  ///< its one level is skill 950, which costs and does nothing

    FightTest();

    TeamInfo& Team() { return *game->teamListInfo[0]; }
    /// An owned hero with attack 500 and hp 10000.
    Held<protobuf::PBPositionInfo> Place(int heroId);
    /// Steps the battle until its wave is decided.
    FightResult RunWave();
    /// The side as "slot:id@position ...".
    static std::string Lineup(const FightTeam& side);

    const Held<GameData> game;
    FightManager& fight = FightManager::Instance();
};

}  // namespace lantern
