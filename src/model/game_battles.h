/*
 * Groups the session's battle state into two bases of GameData: FightFields for dungeons, the
 * current fight and fight results, and PvpFields for the modes shared with other players. The
 * records are only declared here and held by shared pointers, so code that looks inside one must
 * include its topic header. The GameData constructor creates most of these records, but a few
 * server messages begin as null. SaveFightInfo and SaveEliteFightInfo read the current fight's
 * fields to update the dungeon progress.
 */
#pragma once

#include "battle/fight_type.h"
#include "model/record.h"

namespace protobuf {
class PBDartBless;
class PBDartHelper;
class PBFairHomeResponse;
class PBSinglePkResponse;
class PBXLHomeResponse;
}  // namespace protobuf

namespace lantern {

// A shared pointer may point to a type that is only declared, which keeps the battle headers out
// of whatever includes this one.
struct ArenaFightResult;
struct ArmyTowerFightResult;
struct DartHomeInfo;
struct DungeonInfoManager;
struct FairPVPFightResult;
struct FairylandInfo;
struct FightInfo;
struct FumoFightResult;
struct GodFightInfo;
struct GoldDungeonFightInfo;
struct GuwuCount;
struct KillStarInfo;
struct MinInfo;
struct OreFightResult;
struct OreHomeInfo;
struct PVPTeam;
struct PvpFightResult;
struct PvpTeamFight;
struct TeamTowerInfo;
struct TishenInfo;
struct TowerFightInfo;
struct VanityInfo;
struct WorldBossInfo;

/// Dungeon progress, the current fight and the results of the last ones.
struct FightFields {
    // Keyed by dungeon id. An entry comes from the server's list or from the first win, and a
    // dungeon without an entry counts as not cleared.
    Held<DungeonInfoManager> dungeonInfo;
    Held<DungeonInfoManager> eliteDungeonInfo;
    // SaveFightInfo records the win under this chapter and the dungeon below, so both must still
    // name the fight that was won.
    int CurrentFightChapterID = 0;
    int CurrentFightDungeonID = 0;
    // The same pair for SaveEliteFightInfo. The normal pair is separate, so setting one does not
    // disturb the other.
    int CurrentFightEliteChapterID = 0;
    int CurrentFightEliteDungeonID = 0;
    int CurrentFightFumoFloor = 0;
    // A number to compare with a FightType, not a yes or no as the name suggests.
    int IsEliteDugeon = 1;  ///< the fight type of the dungeon list on show
    bool CurrentFightHaveOpenBoxAnim = false;
    // SaveWin does not consult this list; it decides on a box by the dunBox of the chapter's row.
    List<int> haveBoxDungeonIndex = {3, 6, 9};  ///< the places in a chapter, from 1, that carry a box
    int CurrentFightType = 0;
    FightType CurrentFightTypeEnum = FightType::NONE;
    // Its failCount and turnCount decide the stars, so save the win before this is reset for
    // another fight.
    Held<FightInfo> fightInfo;
    float GameSpeed = 1;
    int GameSpeedIndex = 1;
    bool IsAutoFight = false;
    int Iswin = 0;
    Held<MinInfo> min;
    Held<VanityInfo> vanityInfo;
    // SetFairylandInfo updates this record in place, so other holders of the pointer see the new
    // answer.
    Held<FairylandInfo> fairylandInfo;
    Held<GoldDungeonFightInfo> goldDungeonFightInfo;
    Held<TowerFightInfo> towerFightInfo;
    // InitInfo clears only part of this record: the ore, the teams and the damage last until they
    // are overwritten.
    Held<ArenaFightResult> arenaFightResult;
    // These are the scripts' to fill.
    Held<PvpFightResult> pvpFightResult;
    // Starts with win at 3, which PvpTeamFight uses for undecided, so a fresh result does not read
    // as a loss or a win.
    Held<PvpTeamFight> xianluFightResule;
    Held<PvpTeamFight> killstarFightResult;
    Held<OreFightResult> oreFightResult;
    Held<FumoFightResult> fumoFightResult;
    Held<ArmyTowerFightResult> armyTowerFightResult;
    Held<FairPVPFightResult> fairpvpFightResule;
    // Starts empty, unlike the single results above, which the GameData constructor creates.
    HeldMap<int, PvpFightResult> pvpFightResultDic;
};
// A new field must be named here as well, or code that walks the described fields misses it.
BOOST_DESCRIBE_STRUCT(FightFields, (),
                      (dungeonInfo, eliteDungeonInfo, CurrentFightChapterID, CurrentFightDungeonID,
                       CurrentFightEliteChapterID, CurrentFightEliteDungeonID, CurrentFightFumoFloor, IsEliteDugeon,
                       CurrentFightHaveOpenBoxAnim, haveBoxDungeonIndex, CurrentFightType, CurrentFightTypeEnum,
                       fightInfo, GameSpeed, GameSpeedIndex, IsAutoFight, Iswin, min, vanityInfo, fairylandInfo,
                       goldDungeonFightInfo, towerFightInfo, arenaFightResult, pvpFightResult, xianluFightResule,
                       killstarFightResult, oreFightResult, fumoFightResult, armyTowerFightResult, fairpvpFightResule,
                       pvpFightResultDic))

/// The modes played against or beside other players.
struct PvpFields {
    Held<WorldBossInfo> Worldbossinfo;
    int pvpBestRank = 0;
    int upRankReward = 0;
    int ChallengeIndex = 0;
    // Created as an empty message by the GameData constructor, so it can be read before an answer
    // arrives.
    Held<protobuf::PBFairHomeResponse> FairPVPInfo;
    List<int> FairSelectedheros;
    bool FairPVPismatched = false;
    Held<PVPTeam> PVPteam;
    bool Fumoautoswitch = false;
    bool Fumonalistate = false;  ///< the automatic mode uses stamina items
    int Fumoresolvestate = 0;    ///< the automatic mode decomposes jewels below this quality
    Held<KillStarInfo> killStarInfo;
    int killStarRewardCount = 0;  ///< rewarded fights left
    Held<TeamTowerInfo> teamTowerInfo;
    bool AutoTeamTower = false;
    int TeamTowerFloor = 0;  ///< being fought
    int TeamTowerNow = -1;   ///< the team's floor; -1 without a team
    int TeamTowerMemberCount = 0;
    Held<OreHomeInfo> oreHomeInfo;
    // Not created by the GameData constructor: null until something assigns it, so check before
    // use.
    Held<protobuf::PBSinglePkResponse> qunxianlundaoinfo;
    bool Qunxianfightstate = false;
    int64_t qunxiancdtime = 0;
    // Null at first, like qunxianlundaoinfo.
    Held<protobuf::PBXLHomeResponse> xianluzhengfenginfo;
    Held<TishenInfo> tishenInfo;
    Held<GuwuCount> guwuCounts;
    Held<DartHomeInfo> dartHomeInfo;
    int dart = 0;
    // A plain number, separate from the guwuCounts record above despite the similar name.
    int guwuCount = 0;  ///< the escort's encouragements
    // Also null at first, whereas the helper list below simply starts empty.
    Held<protobuf::PBDartBless> bless;
    HeldList<protobuf::PBDartHelper> dartHelper;
    Held<GodFightInfo> godfightinfo;
    int GodFightLevel = 0;
    bool autoLeagueBoss = false;
    int myLeaguePersonScore = 0;
    // How fast and how far the alliance map is dragged.
    float AllianceSpeed = 0;
    float AllianceXMax = 0;
    float AllianceXMin = 0;
    float AllianceYMax = 0;
    float AllianceYMin = 0;
};
BOOST_DESCRIBE_STRUCT(PvpFields, (),
                      (Worldbossinfo, pvpBestRank, upRankReward, ChallengeIndex, FairPVPInfo, FairSelectedheros,
                       FairPVPismatched, PVPteam, Fumoautoswitch, Fumonalistate, Fumoresolvestate, killStarInfo,
                       killStarRewardCount, teamTowerInfo, AutoTeamTower, TeamTowerFloor, TeamTowerNow,
                       TeamTowerMemberCount, oreHomeInfo, qunxianlundaoinfo, Qunxianfightstate, qunxiancdtime,
                       xianluzhengfenginfo, tishenInfo, guwuCounts, dartHomeInfo, dart, guwuCount, bless, dartHelper,
                       godfightinfo, GodFightLevel, autoLeagueBoss, myLeaguePersonScore, AllianceSpeed, AllianceXMax,
                       AllianceXMin, AllianceYMax, AllianceYMin))

}  // namespace lantern
