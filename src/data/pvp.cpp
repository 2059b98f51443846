#include "data/pvp.h"

#include "base/search.h"
#include "base/sort.h"
#include "data/groups.h"
#include "data/session.h"
#include "features/common/server_time.h"
#include "model/fight_result.h"
#include "model/god_fight.h"
#include "model/pvp.h"
#include "net/messages/pvp.pb.h"
#include "net/messages/record.pb.h"

namespace lantern::Database {
namespace {

using Rewards = ConfigRankingListReward;

// Ties a ranking to its columns through pointers to members. `second` stays null where a ranking
// has no second reward.
struct RewardColumns {
    int ranking;
    int Rewards::*first;
    int Rewards::*second = nullptr;
};

constexpr RewardColumns rewardColumns[] = {
    {RankEnum::RANK_LEVEL, &Rewards::LEVEL},
    {RankEnum::RANK_STAR, &Rewards::STAR},
    {RankEnum::RANK_HSCORE, &Rewards::HSCORE},
    {RankEnum::RANK_ARENA, &Rewards::ARENA},
    {RankEnum::RANK_SROSE, &Rewards::SROSE, &Rewards::SROSERWARD},
    {RankEnum::RANK_RROSE, &Rewards::RROSE},
    {RankEnum::RANK_GSINGLE, &Rewards::PSINGLE},
    {RankEnum::RANK_FAIR, &Rewards::FAIR},
    {RankEnum::RANK_MARRY, &Rewards::MARRY, &Rewards::MARRYRWARD},
    {RankEnum::RANKL_POWER, &Rewards::POWER},
};

/// The `conrep` of `SetTishenInfo`.
enum StandInTerm { once, always, alwaysEncouraged };

Held<RecordTurn> ReplayedWave(int index) {
    return Session()->arenaFightResult->recordTurnList[index];
}

int64_t PowerOf(const HeldList<protobuf::PBRecordTeamInfo>& teams, int pid) {
    const auto own = teams.Where([&](const auto& team) { return team->pid() == pid; });
    return own.empty() ? 0 : own.Last()->power();
}

/// The first row whose limits hold the value, or null.
auto RowSpanning(const auto& rows, int value) {
    // Both limits count: a row from 10 to 19 holds 10 and 19, but not 20.
    return FirstWhere(rows, [&](const auto& row) { return row->dLimit <= value && value <= row->uLimit; });
}

}  // namespace

int GetRankRewardid(int rankid, int index, int type) {
    const auto row = Rewards::Find(index);
    for (const auto& columns : rewardColumns) {
        const auto column = type == 1 ? columns.second : columns.first;
        // Unary `*` binds tighter than `.*`, so this reads the chosen column of the row. For type
        // 1, RANK_SROSE reads SROSERWARD, while RANK_LEVEL has a null column and ends at -1, as do
        // a missing row and a ranking without an entry, such as RANK_TOWER.
        if (row && column && columns.ranking == rankid) return *row.*column;
    }
    return -1;
}

List<int> GetArenaFightDefFormation(int turnIndex) {
    return ReplayedWave(turnIndex)->defFormation;
}

bool GetArenaFightFirstHand(int turnIndex) {
    const auto fight = Session()->arenaFightResult;
    const auto pids = ReplayedWave(turnIndex)->pids;
    // The first pid is sought on the player's side and the second on the enemy's. A pid without a
    // team there counts as power 0, and a tie goes to the player.
    return PowerOf(fight->myTeam, pids[0]) >= PowerOf(fight->enemyTeam, pids[1]);
}

void SetFairPVPzhenfa(const List<int>& zhenfas) {
    // Assign replaces the whole field, so earlier choices do not linger.
    Session()->FairPVPInfo->mutable_spell()->Assign(zhenfas.begin(), zhenfas.end());
}

void SetFairPVPteampos(const List<int>& postab) {
    Session()->FairPVPInfo->mutable_hindex()->Assign(postab.begin(), postab.end());
}

void SetFairpvphero(const List<int>& ids) {
    // Only the contents are replaced; the session keeps its own list object.
    Session()->FairSelectedheros.Items() = ids.Items();
}

List<ConfigXianluScore::Ptr> GetConfigXianluScore() {
    const int level = Session()->player->level;
    auto rows =
        ConfigXianluScore::All().Where([&](const auto& row) { return row->dlevel <= level && level <= row->ulevel; });
    SortBy(rows, [](const auto& row) { return row->id; });
    return rows;
}

ConfigXianluReward::Ptr GetConfigXianluReward() {
    const int level = Session()->player->level;
    const auto found =
        FirstWhere(ConfigXianluReward::All(), [&](const auto& row) { return row->min <= level && level <= row->max; });
    // The row count serves as an id here, which gives the last row as long as ids run from 1
    // without gaps.
    return found ? found : ConfigXianluReward::Find(ConfigXianluReward::Count());
}

bool GetQunXianfight() {
    const auto session = Session();
    // A time of 0 gives false, although the clock is already past it.
    return session->Qunxianfightstate && session->qunxiancdtime != 0 &&
           CommonFunManager::GetSynNowTime() >= session->qunxiancdtime;
}

void SetGodfightyazhunum(int pid, int yanum) {
    for (const auto& finalist : Session()->godfightinfo->finalplayers) {
        // Adds to the earlier stake: 100 and then 50 raise it by 150. A pid that is no finalist
        // changes nothing.
        if (finalist->pid == pid) finalist->ispress += yanum;
    }
}

int GetGodFightLevelGroup(int level) {
    const auto group = RowSpanning(ConfigGodLevelGroup::All(), level);
    return group ? group->id : 0;
}

List<IntIntTerm> GetGodFightHaixuanReward(int level, int ranknum) {
    return Required(DataManager::GetGodAllSelect(level, ranknum), "the selection round").reward;
}

std::optional<List<IntIntTerm>> GetGodFightPaiweiReward(int level, int ranknum) {
    // Works in two steps: the level gives a group id, then the rank is sought among that group's
    // rows only.
    const auto row = RowSpanning(RowsOfGroup(DataManager::GetGodRankReward, GetGodFightLevelGroup(level)), ranknum);
    return row ? std::optional(row->reward) : std::nullopt;
}

void SetTishenInfo(int tishennum, int conrep, int playnum) {
    const auto standIn = Session()->tishenInfo;
    // Stored before `conrep` is checked, so an unknown `conrep` still changes the play but leaves
    // the other choices alone.
    standIn->playtypenum = playnum;
    if (conrep < once || conrep > alwaysEncouraged) return;
    standIn->option = conrep != once;
    // A `conrep` of 0 clears `option` and sets `opcl` unless `tishennum` is 1. Both 1 and 2 set
    // `option` and clear `opcl`, and 2 also sets `encourage`.
    standIn->opcl = conrep == once && tishennum != 1;
    standIn->encourage = conrep == alwaysEncouraged;
}

}  // namespace lantern::Database
