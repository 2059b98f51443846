#pragma once

// The modes played against other players, and their rankings.

#include <optional>

#include "config/rows/ranking.h"

namespace lantern {

namespace RankEnum {
enum : int {
    RANK_LEVEL,
    RANK_TOWER,
    RANK_STAR,
    RANK_HSCORE,
    RANK_ARENA,
    RANK_SROSE = 6,
    RANK_RROSE,
    RANK_PSINGLE,
    RANK_GSINGLE,
    RANK_FAIR,
    RANK_MARRY,
    RANKL_POWER = 50,
    RANKl_GUILDPOWER,
};
}  // namespace RankEnum

namespace Database {

/// The ranking's reward in the `ConfigRankingListReward` row `index`; its second one for a `type` of 1. -1 for none.
int GetRankRewardid(int rankid, int index, int type);

/// The defenders' team skills in this wave of the replayed fight.
List<int> GetArenaFightDefFormation(int turnIndex);
/// Whether the player's side moves first in the wave: it does unless it has less power.
bool GetArenaFightFirstHand(int turnIndex);

// The choices for a fair fight.
void SetFairPVPzhenfa(const List<int>& zhenfas);
void SetFairPVPteampos(const List<int>& postab);
void SetFairpvphero(const List<int>& ids);

/// The score rewards for the player's level, by id.
List<ConfigXianluScore::Ptr> GetConfigXianluScore();
/// The reward for the player's level, or else the last one.
ConfigXianluReward::Ptr GetConfigXianluReward();
/// Whether the wait between two fights of the qunxian contest is over.
bool GetQunXianfight();

/// Adds to the stake on a finalist.
void SetGodfightyazhunum(int pid, int yanum);
/// 0 for a level outside all groups.
int GetGodFightLevelGroup(int level);
/// The reward of the selection round `ranknum`, from 1, in the group `level`.
List<IntIntTerm> GetGodFightHaixuanReward(int level, int ranknum);
/// The reward of a rank for a player of this level.
std::optional<List<IntIntTerm>> GetGodFightPaiweiReward(int level, int ranknum);

/// Keeps what the player chose for the stand-in that fights in the play `playnum`.
void SetTishenInfo(int tishennum, int conrep, int playnum);

}  // namespace Database

}  // namespace lantern
