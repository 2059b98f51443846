/*
 * Turns the server's league answers into window updates, replays and switches to the arena. Most
 * answers go to the scripts whole, and little is kept: the session holds the player's own league
 * score, set by the home answer and again by a promotion. Rankings and tasks are first sorted
 * within their answer by a shared helper. Fights that are to be watched store their replay and
 * then switch status, while automatic boss fights stay in the window.
 */
#include <ranges>

#include "base/sort.h"
#include "data/texts.h"
#include "handlers/steps.h"
#include "net/messages/league.pb.h"
#include "net/messages/record.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* mapWindow = "AllianceUI";
constexpr const char* duelWindow = "AllianceSinglePVPUI";
constexpr const char* bossWindow = "AllianceAttackBossUI";
constexpr const char* gateWindow = "AllianceAttackOutCityUI";
constexpr const char* cityWindow = "AllianceAttackInCityUI";
constexpr const char* tasksWindow = "AllianceTaskUI";

/// Sorts the entries within the answer, which the script gets too, and answers handles to them.
template <class Entry>
auto SortedBy(int (Entry::*key)() const, const auto& answer, google::protobuf::RepeatedPtrField<Entry>* entries) {
    // Sorting over the pointers swaps only those, so the entries are not copied. As the order
    // changes inside the answer itself, a script that reads the answer sees the same order as in
    // the handles.
    SortBy(std::ranges::subrange(entries->pointer_begin(), entries->pointer_end()), key);
    return Share(answer, *entries);
}

void ReceivePBLeagueHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueHomeResponse>();
    if (Refused(*answer)) return;
    constexpr int noLeagueUIText = 8892;
    // A league id of 0 means that the player is in no league. A note takes the place of the map
    // then, and the stored score is left alone.
    if (answer->memberinfo().leagueid() == 0) return ShowNote(UIText(noLeagueUIText));
    Session()->myLeaguePersonScore = answer->memberinfo().score();
    OpenUnlessOpen(mapWindow).Call("ReceiveResponse", answer);
}

void ReceivePBLeagueMoveResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueMoveResponse>();
    if (Refused(*answer)) return;
    IfOpen(mapWindow).Call("ReceiveMovePosResponse", answer);
}

void ReceivePBLeagueSinglePVPHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueSinglePVPHomeResponse>();
    if (Refused(*answer)) return;
    IfOpen(duelWindow).Call("ShowEnemyInfo", answer);
}

void ReceivePBLeagueSinglePVPFightResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueSinglePVPFightResponse>();
    if (Refused(*answer)) return;
    // Stored before the switch, since the arena plays what has been kept.
    KeepReplay(FightType::LEAGUEBATTLEPVP, answer->win(), answer->record(), answer->reward());
    SwitchTo(GameStatus::ARENA);
}

void ReceivePBLeagueRefreshResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueRefreshResponse>();
    if (Refused(*answer)) return;
    // Counts from 1 and matters for boss fights only. In a duel the type is not read: each refresh
    // there is taken as the end of the cool-down.
    enum Refreshed { coolDown = 1, attempts };
    const auto play = static_cast<FightType>(answer->play());
    if (play == FightType::LEAGUEBATTLEPVP) return IfOpen(duelWindow).Call("ReceivePBPVPCdTimeResponse");
    // Refreshes for other plays have no window here and are dropped.
    if (play != FightType::LEAGUEBATTLEBOSS) return;
    switch (answer->type()) {
        case coolDown: return IfOpen(bossWindow).Call("ClearCdTime");
        case attempts: return IfOpen(bossWindow).Call("RefreshChallengeCount");
    }
}

void ReceivePBLeagueBossFightHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueBossFightHomeResponse>();
    if (Refused(*answer)) return;
    IfOpen(bossWindow).Call("ReceiveResponse", answer);
}

void ReceivePBLeagueBossFightResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueBossFightResponse>();
    if (Refused(*answer)) return;
    // Read once, before the script call below, so both tests agree even if the script changes the
    // flag meanwhile.
    const bool automatic = Session()->autoLeagueBoss;
    // An automatic fight is not watched, so the boss window stays open and needs new home data.
    // The answer comes back through ReceivePBLeagueBossFightHomeResponse.
    if (automatic) Server().SendPBLeagueBossFightHomeRequest();
    IfOpen(bossWindow).Call("ReceiveFight", answer);
    if (automatic) return;
    // Reached only by a fight the player started by hand. The result is always passed as won,
    // because it is not taken from the answer.
    KeepReplay(FightType::LEAGUEBATTLEBOSS, won, answer->record(), answer->reward());
    SwitchTo(GameStatus::ARENA);
}

void ReceivePBLeagueRankListHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueRankListHomeResponse>();
    if (Refused(*answer)) return;
    // One message carries three kinds of list, numbered from 1. Each branch sorts a different
    // field of the answer, and a type outside 1 to 3 opens nothing.
    enum Listed { leagues = 1, members, tasks };
    if (answer->type() == leagues) {
        const auto ranks = SortedBy(&PBLeagueInfo::scorerank, answer, answer->mutable_leagueranks());
        // The league ranking also passes the league id from the answer, which the two other lists
        // do without.
        OpenUnlessOpen("AllianceRankUI").Call("Receive", ranks, answer->lid(), answer);
    } else if (answer->type() == members) {
        const auto ranks = SortedBy(&PBMemberRankInfo::rank, answer, answer->mutable_memberranks());
        OpenUnlessOpen("AlliancePlayerRankUI").Call("Receive", ranks, answer);
    } else if (answer->type() == tasks) {
        // Tasks are ordered by their state, in the same way as in ReceivePBLeagueTaskGetResponse,
        // so the window keeps its order after a reward is collected.
        const auto sorted = SortedBy(&PBLeagueTaskInfo::state, answer, answer->mutable_taskinfo());
        OpenUnlessOpen(tasksWindow).Call("ReceiveTask", sorted, answer);
    }
}

void ReceivePBLeagueGateHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueGateHomeResponse>();
    if (Refused(*answer)) return;
    // The same answer serves the view outside the city and the one inside, so both windows are
    // offered it.
    IfOpen(gateWindow).Call("ReceivePBLeagueGateHomeResponse", answer);
    IfOpen(cityWindow).Call("ShowCityInfo", answer);
}

void ReceivePBLeagueGateFightResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueGateFightResponse>();
    if (Refused(*answer)) return;
    IfOpen(gateWindow).Call("RefreshGateInfo", answer);
}

void ReceivePBLeagueRobPointResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueRobPointResponse>();
    if (Refused(*answer)) return;
    IfOpen(cityWindow).Call("RefreshRobPointInfo", answer);
    // An empty enemy team means that the point was taken without a fight. The city window has been
    // refreshed by then, and there is nothing to replay.
    if (answer->record().enemyteam().empty()) return;
    KeepReplay(FightType::LEAGUEBATTLEPVP, answer->win(), answer->record());
    SwitchTo(GameStatus::ARENA);
}

void ReceivePBLeagueTaskGetResponse(NetMessage& message) {
    const auto answer = message.To<PBLeagueTaskGetResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->reward());
    // The answer brings the task list anew, so it is sorted again before the window gets it.
    const auto tasks = SortedBy(&PBLeagueTaskInfo::state, answer, answer->mutable_taskinfos());
    // A window that is already open gets the answer as well, while a newly opened one gets only
    // the tasks.
    if (const auto window = IfOpen(tasksWindow)) return window.Call("ReceiveTask", tasks, answer);
    OpenWith(tasksWindow).Call("ReceiveTask", tasks);
}

void ReceivePBLeagueInformProto(NetMessage& message) {
    const auto answer = message.To<PBLeagueInformProto>();
    if (Refused(*answer)) return;
    constexpr int promotion = 10000;  // in place of a play; `type` then holds the new score
    // Tested before the general case because the fields mean something else here. A play of 10000
    // with a type of 250 sets the score to 250 and opens the title window, and no other window is
    // informed.
    if (answer->play() == promotion) {
        Session()->myLeaguePersonScore = answer->type();
        return OpenWith("AllianceTittleUpUI").Call("Receive", answer);
    }
    // Only one window is informed, and the order of the list decides which. With both the city
    // window and the map open, the city window gets the message, since it is named first.
    FirstOpen({cityWindow, gateWindow, bossWindow, mapWindow, duelWindow}).Call("Info", answer);
}

// Pairs each message type with its handler. A new handler needs its own row here.
const HandlerTable handlers = {
    HANDLER(PBLeagueHomeResponse, ReceivePBLeagueHomeResponse),
    HANDLER(PBLeagueMoveResponse, ReceivePBLeagueMoveResponse),
    HANDLER(PBLeagueSinglePVPHomeResponse, ReceivePBLeagueSinglePVPHomeResponse),
    HANDLER(PBLeagueSinglePVPFightResponse, ReceivePBLeagueSinglePVPFightResponse),
    HANDLER(PBLeagueRefreshResponse, ReceivePBLeagueRefreshResponse),
    HANDLER(PBLeagueBossFightHomeResponse, ReceivePBLeagueBossFightHomeResponse),
    HANDLER(PBLeagueBossFightResponse, ReceivePBLeagueBossFightResponse),
    HANDLER(PBLeagueRankListHomeResponse, ReceivePBLeagueRankListHomeResponse),
    HANDLER(PBLeagueGateHomeResponse, ReceivePBLeagueGateHomeResponse),
    HANDLER(PBLeagueGateFightResponse, ReceivePBLeagueGateFightResponse),
    HANDLER(PBLeagueRobPointResponse, ReceivePBLeagueRobPointResponse),
    HANDLER(PBLeagueTaskGetResponse, ReceivePBLeagueTaskGetResponse),
    HANDLER(PBLeagueInformProto, ReceivePBLeagueInformProto),
};

}  // namespace
}  // namespace lantern
