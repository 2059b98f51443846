/*
 * Takes the server's answers about the card-flip rooms and passes them to the windows that show
 * them. Each handler unpacks its message, stops if the answer is a refusal, and then hands the
 * answer to a window function. The home and challenge answers open their window when needed, while
 * the others speak to a window that is already open. Nothing is kept here between messages; a
 * fight leaves its replay through `KeepReplay`.
 */
#include "handlers/steps.h"
#include "net/messages/tower.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* roomWindow = "FanPaiPlayRomeUI";

void ReceivePBDrawHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawHomeResponse>();
    if (Refused(*answer)) return;
    // One answer serves two windows: with a `drawid` of 5 the room is shown, with 0 the home
    // window.
    if (answer->drawid() != 0) return OpenUnlessOpen(roomWindow).Call("ShowRomeInfo", answer);
    OpenUnlessOpen("FanPaiPlayHomeUI").Call("ShowHomeInfo", answer);
}

void ReceivePBDrawPKResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawPKResponse>();
    if (Refused(*answer)) return;
    OpenUnlessOpen(roomWindow).Call("ShowChallengeInfo", answer);
}

void ReceivePBDrawFightResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawFightResponse>();
    if (Refused(*answer)) return;
    // The replay is stored before the switch, so that it is in place when the arena status begins.
    // The room hears of the result last, if it is open.
    KeepReplay(FightType::DRAWFIGHT, answer->win(), answer->recordinfo(), answer->rewards());
    SwitchTo(GameStatus::ARENA);
    IfOpen(roomWindow).Call("ShowResult", answer);
}

void ReceivePBDrawRefreshResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawRefreshResponse>();
    if (Refused(*answer)) return;
    IfOpen(roomWindow).Call("ReceivePBDrawRefreshResponse", answer);
}

void ReceivePBDrawAbandonResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawAbandonResponse>();
    if (Refused(*answer)) return;
    IfOpen(roomWindow).Call("GiveupInfo", answer);
}

void ReceivePBDrawAcceptResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawAcceptResponse>();
    if (Refused(*answer)) return;
    IfOpen("FanPaiAcceptRewardUI").Call("ShowRewardInfo", answer);
    // Runs whether or not the reward window is open, so the rewards are shown in both cases.
    ShowRemappedRewards(Share(answer, answer->rewards()));
}

void ReceivePBDrawSweepResponse(NetMessage& message) {
    const auto answer = message.To<PBDrawSweepResponse>();
    if (Refused(*answer)) return;
    IfOpen("FanPaiSaoDangUI").Call("ShowSaoDangInfo", answer);
}

const HandlerTable handlers = {
    HANDLER(PBDrawHomeResponse, ReceivePBDrawHomeResponse),
    HANDLER(PBDrawPKResponse, ReceivePBDrawPKResponse),
    HANDLER(PBDrawFightResponse, ReceivePBDrawFightResponse),
    HANDLER(PBDrawRefreshResponse, ReceivePBDrawRefreshResponse),
    HANDLER(PBDrawAbandonResponse, ReceivePBDrawAbandonResponse),
    HANDLER(PBDrawAcceptResponse, ReceivePBDrawAcceptResponse),
    HANDLER(PBDrawSweepResponse, ReceivePBDrawSweepResponse),
};

}  // namespace
}  // namespace lantern
