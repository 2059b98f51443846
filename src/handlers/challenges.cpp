// The challenge hall, its rankings, and the homes of the gold dungeon, the tower and the arena.

#include "base/search.h"
#include "base/sort.h"
#include "config/rows/dungeon.h"
#include "features/common/open_checks.h"
#include "features/common/play_times.h"
#include "handlers/steps.h"
#include "model/dungeon.h"
#include "model/ranking.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/play.pb.h"
#include "net/messages/record.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// Pairs compare by level first and by id on a tie: level 10 with id 7 comes before level 10 with
// id 9, and both before level 12 with id 3.
std::pair<int, int> ByLevel(int playId) {
    return {ConfigPlay::Get(playId)->level, playId};
}

/// The unlocked plays come first, and of those the ones that open today. Within each group, what is open now leads.
auto ByAvailability(const std::shared_ptr<IntIntEntry>& play) {
    using namespace CommonFunManager;
    const int id = play->key();
    const bool unlocked = CheckPlayUnlock(id);
    // A locked play counts as not open today, and its day is not looked up.
    const bool today = unlocked && CheckPlayOpenThisDay(id, playIsOpen);
    // Asked of locked plays too, so those that are open now lead the locked group.
    const bool now = CheckPlayOpen(id, playIsOpen);
    // False sorts before true, hence the negations. An unlocked play that opens later today gives
    // (false, false, true) and stands before an unlocked one for another day, which starts (false,
    // true). Equal flags leave the decision to level and id.
    return std::tuple(!unlocked, !today, !now, ByLevel(id));
}

void ReceivePBPlayHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBPlayHomeResponse>();
    // With the window closed the answer is dropped, as nothing from it is kept in the session.
    if (Refused(*answer) || !IsOpen("ChallengeUI")) return;
    auto battles = ToList(answer->battle());
    auto timed = Share(answer, answer->tlimit());
    SortBy(battles, ByLevel);
    SortBy(timed, ByAvailability);
    IfOpen("ChallengeUI").Call("ReceivePBPlayHomeResponse", battles, timed, Share(answer, answer->others()));
}

void ReceivePBCommonRankResponse(NetMessage& message) {
    const auto answer = message.To<PBCommonRankResponse>();
    if (Refused(*answer)) return;
    // The ranking must be stored before the call below, which names just its type and carries no
    // data.
    Session()->allRankingListinfo->allRankListDic.Set(answer->type(), RankingListInfo::From(*answer));
    IfOpen("RankingListUI").Call("Setselfdata", answer->type());
}

void ReceivePBDunMoneyHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBDunMoneyHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    ReportEvent(EventSlot::goldDungeon, answer->num());
    // The level has to match a row exactly. Without a match the session keeps its former dungeon
    // level and the window is given 0 as the row id.
    const auto row =
        FirstWhere(ConfigDunMoney::All(), [&](const auto& each) { return each->level == answer->level(); });
    if (row) session->goldDungeonFightInfo->level = row->id;
    IfOpen("GoldDungeonUI").Call("ShowInfo", row ? row->id : 0, answer->num());
}

void ReceivePBTowerHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBTowerHomeResponse>();
    if (Refused(*answer)) return;
    // Kept even when the tower window is closed.
    Session()->CurrentFightDungeonID = answer->layer();
    IfOpen("TowerUI").Call("ShowtowerlistInfo", answer->layer());
}

void ReceivePBArenaHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBArenaHomeResponse>();
    if (Refused(*answer)) return;
    // An open record window takes the answer for itself: it gets the logs, and the best rank and
    // the PvP window are left as they are.
    if (const auto records = IfOpen("RecordUI")) {
        auto logs = Share(answer, answer->logs());
        // Comparing b with a puts the newest first: a log of time 200 comes before one of time
        // 100.
        Sort(logs, [](const auto& a, const auto& b) { return b->time() <=> a->time(); });
        return records.Call("ReceivePBArenaHomeResponse", logs);
    }
    Session()->pvpBestRank = answer->best();
    Unchecked("PvPUI").Call("ReceivePBArenaHomeResponse", answer);
}

void ReceivePBArenaPlayersResponse(NetMessage& message) {
    const auto answer = message.To<PBArenaPlayersResponse>();
    if (Refused(*answer)) return;
    Unchecked("PvPUI").Call("ReceivePBArenaPlayersResponse", answer);
}

// Passed on as it comes, with no refusal check, unlike the answers above.
void ReceivePBArenaRefresh(NetMessage& message) {
    Unchecked("PvPUI").Call("ReceivePBArenaRefresh", message.To<PBArenaRefresh>());
}

const HandlerTable handlers = {
    HANDLER(PBPlayHomeResponse, ReceivePBPlayHomeResponse),
    HANDLER(PBCommonRankResponse, ReceivePBCommonRankResponse),
    HANDLER(PBDunMoneyHomeResponse, ReceivePBDunMoneyHomeResponse),
    HANDLER(PBTowerHomeResponse, ReceivePBTowerHomeResponse),
    HANDLER(PBArenaHomeResponse, ReceivePBArenaHomeResponse),
    HANDLER(PBArenaPlayersResponse, ReceivePBArenaPlayersResponse),
    HANDLER(PBArenaRefresh, ReceivePBArenaRefresh),
};

}  // namespace
}  // namespace lantern
