// The matched play in which everyone picks from the same heroes.

#include "handlers/steps.h"
#include "net/messages/match.pb.h"
#include "net/messages/pvp.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* entryWindow = "FairPvPIntoUI";
constexpr const char* heroWindow = "FairPVPSelectheroUI";
constexpr const char* mainWindow = "FairPVPUI";
constexpr const char* matchWindow = "GodfightmatchUI";

/// Among the server's matching queues.
constexpr int fairGroup = 2;

// Reached from the home answer once the heroes are chosen. FairPVPInfo is already set by then, so
// a main window that is opened fresh can read it, and one that is already open is told to refresh
// instead.
void ShowMainWindow(GameData& session) {
    CloseIfOpen(entryWindow);
    // The picks are cleared only when the hero window is still open, which is the step from
    // choosing to playing. A later home answer leaves them alone.
    if (IsOpen(heroWindow)) {
        session.FairSelectedheros.Clear();
        Close(heroWindow);
    }
    if (const auto window = IfOpen(mainWindow)) {
        window.Call("ReceiveHomeinfo");
    } else {
        Open(mainWindow);
    }
    CloseIfOpen("MainBtnUI");
}

void ReceivePBFairHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBFairHomeResponse>();
    if (Refused(*answer)) return;
    enum State { outside, choosingHeroes, playing };
    const auto session = Session();
    // The whole answer is kept as the player's standing, and later answers edit it in place: the
    // selection, the wins and the losses. Those handlers dereference it, so a home answer must
    // have come before them.
    session->FairPVPInfo = answer;
    // The states count from 0. The first two lower FairPVPismatched, while playing leaves it as it
    // stands. A state beyond 2 is stored but moves no window.
    switch (answer->state()) {
        case outside:
            session->FairPVPismatched = false;
            if (!IsOpen(entryWindow)) Open(entryWindow);
            return CloseIfOpen(mainWindow);
        case choosingHeroes:
            session->FairPVPismatched = false;
            CloseIfOpen(entryWindow);
            Open(heroWindow);
            return CloseIfOpen("MainBtnUI");
        case playing: return ShowMainWindow(*session);
    }
}

void ReceivePBFairIntoResponse(NetMessage& message) {
    const auto answer = message.To<PBFairIntoResponse>();
    if (Refused(*answer)) return;
    *Session()->FairPVPInfo->mutable_select() = answer->select();
    // While the entry window is open it alone is told. The hero window hears of the new selection
    // only when the entry window is closed.
    if (const auto entry = IfOpen(entryWindow)) return entry.Call("ReceiveInto");
    IfOpen(heroWindow).Call("ReceiverefreshHero");
}

void ReceivePBFairTeamResponse(NetMessage& message) {
    if (Refused(*message.To<PBFairTeamResponse>())) return;
    // The names stand in order of preference, so the main window is called only when the other one
    // is not open.
    FirstOpen({"FairPVPSelectzhenfaUI", mainWindow}).Call("Refreshzhenfateam");
}

void ReceivePBFairRewardResponse(NetMessage& message) {
    if (Refused(*message.To<PBFairRewardResponse>())) return;
    IfOpen(mainWindow).Call("ReceiveGetReward");
}

void ReceivePBGroupMatchResponse(NetMessage& message) {
    const auto answer = message.To<PBGroupMatchResponse>();
    // A failed answer closes the match window whatever its group, since the group is looked at
    // only afterwards.
    if (!answer->result().empty()) CloseIfOpen(matchWindow);
    if (Refused(*answer) || answer->group() != fairGroup) return;
    enum Queue { left, entered };
    if (answer->type() == entered) {
        // Entering the queue lowers the flag that the last fight's result raised, so that it
        // speaks for the new match.
        Session()->FairPVPismatched = false;
        IfOpen(matchWindow).Call("ReceiveMatch", answer->type());
    } else if (answer->type() == left) {
        FirstOpen({matchWindow, mainWindow}).Call("ReceiveMatch", answer->type());
    }
}

void ReceivePBMatchFightResult(NetMessage& message) {
    const auto answer = message.To<PBMatchFightResult>();
    if (Refused(*answer) || answer->group() != fairGroup) return;
    const auto session = Session();
    // This points at the session's own copy, so the counts changed below stay there. A standing of
    // 3 wins and 1 loss becomes 4 and 1, or 3 and 2, without asking the server again. Anything
    // other than a win counts as a loss.
    const auto standing = session->FairPVPInfo;
    if (answer->win() == won) {
        standing->set_win(standing->win() + 1);
    } else {
        standing->set_fail(standing->fail() + 1);
    }
    const bool standInFought = standing->sub() == 1;
    // Such a fight changes the counts but has no replay to show, so nothing is saved for the
    // arena.
    if (standInFought) return IfOpen(mainWindow).Call("RefreshWinnum");

    // The result, the record and the flag must all be in place before the match window is called,
    // because that call starts the replay.
    session->SaveAreanFightResult(static_cast<int>(FightType::FAIRPVP), answer->win(), answer->pid());
    session->AnalysisFightArena(answer->record());
    session->FairPVPismatched = true;
    IfOpen(matchWindow).Call("FightRecive");  // which starts the replay
}

const HandlerTable handlers = {
    HANDLER(PBFairHomeResponse, ReceivePBFairHomeResponse),
    HANDLER(PBFairIntoResponse, ReceivePBFairIntoResponse),
    HANDLER(PBFairTeamResponse, ReceivePBFairTeamResponse),
    HANDLER(PBFairRewardResponse, ReceivePBFairRewardResponse),
    HANDLER(PBGroupMatchResponse, ReceivePBGroupMatchResponse),
    HANDLER(PBMatchFightResult, ReceivePBMatchFightResult),
};

}  // namespace
}  // namespace lantern
