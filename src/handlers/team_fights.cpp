// The fights of team rooms, and the standings of the contest and the team tower.

#include "base/log.h"
#include "base/search.h"
#include "config/id_range.h"
#include "config/rows/global.h"
#include "config/rows/jewel.h"
#include "data/bag.h"
#include "handlers/steps.h"
#include "handlers/team_kind.h"
#include "model/bag_info.h"
#include "model/gear.h"
#include "model/team_room.h"
#include "net/messages/pvp.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// Used both for a contest search without opponents and for an answer of any play that holds no
// turns.
constexpr int noFightText = 30003;

// The master's own mark is left as it is. A session without a team is allowed and changes nothing.
void ClearReadiness(const PVPTeam& room) {
    if (!room.team) return;
    for (const auto& member : room.team->member) {
        if (member->pid != room.team->master) member->ready = 0;
    }
}

/// Answers whether the room's search for opponents has only begun, or has found none.
bool ShowContestSearch(const PBTeamStartFightResponse& answer) {
    enum Search { begun, ended };
    // If the room window is closed, the answer is not settled here and falls through to the
    // caller's own test for an empty fight.
    if (answer.teamfight() == begun && IsOpen(RoomWindow::contest)) {
        IfOpen(RoomWindow::contest).Call("SetWaiting", true);
        return true;
    }
    // An ended search with turns is a real fight, so false sends it on to be kept and replayed.
    if (answer.teamfight() != ended || !answer.recordinfo().turnlist().empty()) return false;
    // The standings come back through ReceivePBXLHomeResponse, which refreshes the same window.
    Server().SendPBXLHomeRequest();
    Unchecked(RoomWindow::contest).Call("SetWaiting", false);
    Unchecked(RoomWindow::contest).Call("ShowInfo");
    ShowNote(noFightText);
    return true;
}

/// Counts the fights that still give rewards, and whether the player comes back to the room after this one. It is a
/// side step of the answer: the fight is replayed whatever it says.
void CountKillStarFight(GameData& session, int win) {
    constexpr int rewardLimitParam = 35001;
    // Counted down before the test below, which therefore sees the new number: 2 left and a win
    // give 1, and the way back to the room may be set; 1 left and a win give 0, and it is not.
    if (session.killStarRewardCount > 0 && win == won) --session.killStarRewardCount;
    if (session.killStarRewardCount == 1 &&
        session.player->attrs[PlayerAttrEnum::KSREWARD] == GlobalParam(rewardLimitParam)) {
        session.HomeStateFlag = RoomWindow::killStar;
    }
}

// A lost fight ends the automatic mode and keeps the floor. A win moves TeamTowerNow up by one,
// say from 7 to 8, and shows the rewards.
void CountTowerFight(GameData& session, const PBTeamStartFightResponse& answer) {
    LogInfo("进入战斗{}", answer.win());
    if (answer.win() == 0) {
        session.AutoTeamTower = false;
        return;
    }
    ++session.TeamTowerNow;
    ShowRewards(answer.rewards());
}

// Stores the replay under the fight type that belongs to the team's play, then does what that play
// alone needs. An unknown team type stores nothing.
void KeepTeamFight(GameData& session, const PBTeamStartFightResponse& answer) {
    const auto keepAs = [&](FightType type) { KeepReplay(type, answer.win(), answer.recordinfo(), answer.rewards()); };
    switch (answer.teamtype()) {
        case TeamKind::demonHunt: keepAs(FightType::FUMO); return IfOpen(RoomWindow::demonHunt).Call("ShowInfo");
        case TeamKind::contest: keepAs(FightType::XIANLU); return IfOpen(RoomWindow::contest).Call("ShowInfo");
        case TeamKind::killStar:
            // Run as a side step and before the replay is stored, so that trouble in the counting
            // does not keep the fight from being replayed.
            SideStep([&] { CountKillStarFight(session, answer.win()); });
            return keepAs(FightType::KILLSTAR);
        case TeamKind::tower: keepAs(FightType::TEAMTOWER); return CountTowerFight(session, answer);
    }
}

/// For each dropped jewel below the chosen quality, one of its kind that the player would not miss. A drop that cannot
/// be judged keeps its jewel, and the others are dismantled all the same.
void DismantleDrops(const GameData& session, const PBTeamStartFightResponse& answer) {
    const auto jewels = session.bagInfo->allJewelinfodic.Values();
    // Holds what was already chosen. Two drops of the same kind thus pick two different jewels,
    // and if only one spare is left, the second drop picks none.
    List<int> uids;
    const auto chooseSpare = [&](int kind) {
        // With Fumoresolvestate at 3, jewels of quality 1 and 2 are dismantled and those of
        // quality 3 or more are kept.
        if (ConfigJewel::Get(kind)->quality >= session.Fumoresolvestate) return;
        const auto spare = FirstWhere(jewels, [&](const auto& jewel) {
            return jewel->bid == kind && jewel->IsSpare() && Database::IsJewelCanDecompose(jewel) &&
                   !uids.Contains(jewel->uid);
        });
        if (spare) uids.Add(spare->uid);
    };
    for (const auto& drop : answer.rewards()) {
        if (InRange(drop.key(), IDMIN_JEWEL, IDMAX_JEWEL)) SideStep([&] { chooseSpare(drop.key()); });
    }
    // One request covers all the drops, and none is sent when nothing was chosen.
    if (!uids.empty()) Server().SendPBJewelDecomposeRequest(uids.Items());
}

// The order of the tests matters. Readiness is cleared for every accepted answer, the contest's
// search is settled next because it may rightly come without turns, and only then does an empty
// turn list mean that there is no fight.
void ReceivePBTeamStartFightResponse(NetMessage& message) {
    const auto answer = message.To<PBTeamStartFightResponse>();
    if (Refused(*answer)) return IfOpen(RoomWindow::demonHunt).Call("ShowInfo");
    const auto session = Session();
    ClearReadiness(*session->PVPteam);
    if (answer->teamtype() == TeamKind::contest && ShowContestSearch(*answer)) return;
    if (answer->recordinfo().turnlist().empty()) return ShowNote(noFightText);
    // The replay is stored before the switch, so it is already there when the arena state begins.
    KeepTeamFight(*session, *answer);
    SwitchTo(GameStatus::ARENA);
    // Needs both the automatic mode and a threshold; a threshold of 0 means that nothing is
    // dismantled.
    if (session->Fumoautoswitch && session->Fumoresolvestate > 0) DismantleDrops(*session, *answer);
}

void ReceivePBXLHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBXLHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // The whole answer becomes the held standings, and it is in place before the room window is
    // told to refresh.
    session->xianluzhengfenginfo = answer;
    KeepEncouragements(FightType::XIANLU, answer->inspire());
    IfOpen(RoomWindow::contest).Call("Refreshinfo", true);
}

void ReceivePBTeamTowerHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBTeamTowerHomeResponse>();
    if (Refused(*answer)) return;
    CopyNamesakes(*Session()->teamTowerInfo, *answer);
    IfOpen(RoomWindow::tower).Call("HomeResponse");
}

void ReceivePBTeamTowerRewardResponse(NetMessage& message) {
    const auto answer = message.To<PBTeamTowerRewardResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->reward());
    IfOpen(RoomWindow::tower).Call("GetRewardResponse");
}

const HandlerTable handlers = {
    HANDLER(PBTeamStartFightResponse, ReceivePBTeamStartFightResponse),
    HANDLER(PBXLHomeResponse, ReceivePBXLHomeResponse),
    HANDLER(PBTeamTowerHomeResponse, ReceivePBTeamTowerHomeResponse),
    HANDLER(PBTeamTowerRewardResponse, ReceivePBTeamTowerRewardResponse),
};

}  // namespace
}  // namespace lantern
