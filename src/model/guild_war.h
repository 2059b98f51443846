/*
 * Keeps the client's record of two guild contests: a battle between two guilds, and a tower.
 * `PengLaiInfo` is filled from two kinds of server answer; each copies the fields of the same name
 * and then updates the guild records in place, so whoever holds one sees the new figures.
 */
#pragma once

#include "model/record.h"

namespace protobuf {
class PBGBattleContribution;
class PBGBattleDefend;
class PBGBattleFightResponse;
class PBGBattleHomeResponse;
class PBGBattleInfo;
class PBGBattlePlayer;
class PBGTowerFightResponse;
class PBGTowerHomeResponse;
class PBGTowerInfo;
class PBRecordTurn;
}  // namespace protobuf

namespace lantern {

/// One guild of the fortress battle.
struct GBattleInfo {
    int gid = 0;
    std::string areaname;
    std::string gname;
    int glevel = 0;
    std::string gleader;
    int members = 0;
    int64_t gpower = 0;
    int gscore = 0;
    HeldList<protobuf::PBGBattleDefend> defends;
    HeldList<protobuf::PBGBattleContribution> contributions;
    int wins = 0;
    int win = 0;

    void SetGBattleInfo(const protobuf::PBGBattleInfo& guild);
    // Replaces the whole list instead of merging into it, so pass every defence that should
    // remain.
    void SetPBGBattleDefendInfo(const HeldList<protobuf::PBGBattleDefend>& list) { defends = list; }
};
BOOST_DESCRIBE_STRUCT(GBattleInfo, (),
                      (gid, areaname, gname, glevel, gleader, members, gpower, gscore, defends, contributions, wins,
                       win))

/// The fortress battle between two guilds.
struct PengLaiInfo {
    int state = 0;
    int apply = 0;
    Held<GBattleInfo> myguild;
    Held<GBattleInfo> opguild;  ///< absent until an answer names an opponent
    Held<protobuf::PBGBattlePlayer> myinfo;
    int season = 0;

    void SetPengLaiInfo(const protobuf::PBGBattleHomeResponse& answer);
    // Creates `opguild` even when the answer names no opponent, whereas the overload for the home
    // answer leaves an absent one absent.
    void SetPengLaiInfo(const protobuf::PBGBattleFightResponse& answer);
};
BOOST_DESCRIBE_STRUCT(PengLaiInfo, (), (state, apply, myguild, opguild, myinfo, season))

struct ArmygroupTowerInfo {
    // Starts the three messages as empty ones, so that they can be read before the first answer
    // arrives.
    ArmygroupTowerInfo();

    Held<protobuf::PBGTowerHomeResponse> homeinfo;
    Held<protobuf::PBGTowerFightResponse> fightinfo;
    Held<protobuf::PBGTowerInfo> towerinfo;
    int64_t closetime = 0;
    HeldList<protobuf::PBRecordTurn> recordturns;
};
BOOST_DESCRIBE_STRUCT(ArmygroupTowerInfo, (), (homeinfo, fightinfo, towerinfo, closetime, recordturns))

}  // namespace lantern
