/*
 * Turns the answers about the star tower into calls to its home, room and gift windows. Every
 * handler stops at a refusal and otherwise hands the whole answer to a script, without storing the
 * tower's state in the session. Rewards, where there are any, are shown before the script is
 * called. Only the home and selection answers may open a window; the others reach one that is
 * already open. A fight is kept as a replay and then played in the arena.
 */
#include "handlers/steps.h"
#include "net/messages/tower.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* homeWindow = "StarClimbTowerUI";
constexpr const char* roomWindow = "StarClimbTowerRoomeUI";

void ReceivePBSTowerHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerHomeResponse>();
    if (Refused(*answer)) return;
    // The floor decides the window: at 0 the player gets the home window, from 1 upwards the room.
    // Both have a `Receive` that takes the same answer.
    OpenUnlessOpen(answer->floor() > 0 ? roomWindow : homeWindow).Call("Receive", answer);
}

// Opens the room if need be, since a selection made from the home window leads there.
void ReceivePBSTowerSelResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerSelResponse>();
    if (Refused(*answer)) return;
    OpenUnlessOpen(roomWindow).Call("ReceiveSel", answer);
}

// The room is told first, while it is still there to be told. The replay has to be stored before
// the switch to the arena, which plays it.
void ReceivePBSTowerFightResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerFightResponse>();
    if (Refused(*answer)) return;
    IfOpen(roomWindow).Call("ReceiveFight", answer);
    KeepReplay(FightType::STOWER, answer->win(), answer->recordinfo(), answer->reward());
    SwitchTo(GameStatus::ARENA);
}

void ReceivePBSTowerOpenBoxResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerOpenBoxResponse>();
    if (Refused(*answer)) return;
    // This answer names its rewards `boxreward`, and giving up uses `totalreward`; the other
    // rewarding answers use `reward`.
    ShowRewards(answer->boxreward());
    IfOpen(roomWindow).Call("ReceiveOpenBox", answer);
}

// Only the room hears of the chosen buff; no reward comes with it.
void ReceivePBSTowerSelBuffResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerSelBuffResponse>();
    if (Refused(*answer)) return;
    IfOpen(roomWindow).Call("ReceiveBuff", answer);
}

// The gift window is told here, not the room, although its method has the same name as the one the
// home answer uses.
void ReceivePBSTowerGetRewardResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerGetRewardResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->reward());
    IfOpen("StarClimbTowerGiftBagUI").Call("Receive", answer);
}

// A sweep shows its rewards directly and, unlike a fight, keeps no replay and stays out of the
// arena.
void ReceivePBSTowerSweepResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerSweepResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->reward());
    IfOpen(roomWindow).Call("ReceiveSaoDang", answer);
}

// Shows the rewards before the room gets its exit call, so the exit comes last.
void ReceivePBSTowerGiveupResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerGiveupResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->totalreward());
    IfOpen(roomWindow).Call("ReceiveExit", answer);
}

// Purchases go to the home window. The handler's odd spelling matters only in the table below,
// which has to name it the same way.
void ReveivePBSTowerBuyRandResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerBuyRandResponse>();
    if (Refused(*answer)) return;
    ShowRewards(answer->reward());
    IfOpen(homeWindow).Call("ReceiveBuyItem", answer);
}

// Buying entries yields no items, so there are no rewards to show.
void ReceivePBSTowerBuyCountResponse(NetMessage& message) {
    const auto answer = message.To<PBSTowerBuyCountResponse>();
    if (Refused(*answer)) return;
    IfOpen(homeWindow).Call("ReceiveBuyEnterCount", answer);
}

const HandlerTable handlers = {
    HANDLER(PBSTowerHomeResponse, ReceivePBSTowerHomeResponse),
    HANDLER(PBSTowerSelResponse, ReceivePBSTowerSelResponse),
    HANDLER(PBSTowerFightResponse, ReceivePBSTowerFightResponse),
    HANDLER(PBSTowerOpenBoxResponse, ReceivePBSTowerOpenBoxResponse),
    HANDLER(PBSTowerSelBuffResponse, ReceivePBSTowerSelBuffResponse),
    HANDLER(PBSTowerGetRewardResponse, ReceivePBSTowerGetRewardResponse),
    HANDLER(PBSTowerSweepResponse, ReceivePBSTowerSweepResponse),
    HANDLER(PBSTowerGiveupResponse, ReceivePBSTowerGiveupResponse),
    HANDLER(PBSTowerBuyRandResponse, ReveivePBSTowerBuyRandResponse),
    HANDLER(PBSTowerBuyCountResponse, ReceivePBSTowerBuyCountResponse),
};

}  // namespace
}  // namespace lantern
