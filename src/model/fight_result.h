#pragma once

#include "battle/record.h"
#include "model/record.h"

namespace protobuf {
class PBRecordDamInfo;
class PBRecordTeamInfo;
}  // namespace protobuf

namespace lantern {

/// What the result of every replayed fight holds.
struct ReplayResult {
    int win = 0;  ///< 1 when the player won
    Entries rewards;
    List<std::shared_ptr<RecordTurn>> recordTurnList;  ///< the replay takes steps and waves out as it plays them
};
BOOST_DESCRIBE_STRUCT(ReplayResult, (), (win, rewards, recordTurnList))

/// The last fight that the server sent to be replayed.
struct ArenaFightResult : ReplayResult {
    int record = 0;
    int rank = 0;
    int OreArea = 0;
    int OreID = 0;
    int enemyGroupID = 0;  ///< above 0 when monsters guard the ore
    int pid = 0;           ///< the opponent
    HeldList<protobuf::PBRecordTeamInfo> myTeam;
    HeldList<protobuf::PBRecordTeamInfo> enemyTeam;
    HeldList<protobuf::PBRecordDamInfo> dam;

    /// Forgets the outcome, the rewards and the waves. The ore, the teams and the damage stay.
    void InitInfo();
};
BOOST_DESCRIBE_STRUCT(ArenaFightResult, (ReplayResult),
                      (record, rank, OreArea, OreID, enemyGroupID, pid, myTeam, enemyTeam, dam))

/// One line of the damage ranking.
struct FightResultDam {
    Held<protobuf::IntLongEntry> dam;  ///< hero id and damage
    int pid = 0;
    int herolvl = 0;
    std::string playername;
};
BOOST_DESCRIBE_STRUCT(FightResultDam, (), (dam, pid, herolvl, playername))

// The results below are the scripts' to fill.

struct PvpFightResult : ReplayResult {
    int type = 0;
    int record = 0;
    int rank = 0;
};
BOOST_DESCRIBE_STRUCT(PvpFightResult, (ReplayResult), (type, record, rank))

struct PvpTeamFight : ReplayResult {
    static constexpr int undecided = 3;
    PvpTeamFight() { win = undecided; }

    int teamType = 0;
    int teamFight = 0;
};
BOOST_DESCRIBE_STRUCT(PvpTeamFight, (ReplayResult), (teamType, teamFight))

struct OreFightResult : ReplayResult {
    int type = 0;
    int record = 0;
    int OreArea = 0;
    int OreID = 0;
    int enemyGroupID = 0;
};
BOOST_DESCRIBE_STRUCT(OreFightResult, (ReplayResult), (type, record, OreArea, OreID, enemyGroupID))

struct FumoFightResult : ReplayResult {};
BOOST_DESCRIBE_STRUCT(FumoFightResult, (ReplayResult), ())

struct ArmyTowerFightResult : ReplayResult {};
BOOST_DESCRIBE_STRUCT(ArmyTowerFightResult, (ReplayResult), ())

struct FairPVPFightResult : ReplayResult {
    int pid = 0;
};
BOOST_DESCRIBE_STRUCT(FairPVPFightResult, (ReplayResult), (pid))

}  // namespace lantern
