/*
 * Turns the server's answers about escorts into session state and calls to the windows that are
 * open. The home answer is the centre of it: it fills dartHomeInfo and refreshes the map, cart and
 * help windows. Six of the other handlers ask for it again after their own change, so the full
 * state comes from the server. A started escort raises a flag through SetOrFlag, and the next home
 * answer that finds the map open lowers it.
 */
#include "handlers/steps.h"
#include "model/dart.h"
#include "net/messages/dart.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* mapWindow = "DartUI";
constexpr const char* cartWindow = "jipinxinxiUI";
constexpr const char* helpWindow = "hubaojitanUI";

void ReceivePBDartHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBDartHomeResponse>();
    const auto session = Session();
    ReportEvent(EventSlot::escort, answer->last());
    session->guwuCount = answer->inspire();
    if (Refused(*answer)) return;
    KeepEncouragements(FightType::DART, answer->inspire());
    session->dartHomeInfo->SetDartHomeInfo(*answer);
    if (const auto map = IfOpen(mapWindow)) {
        map.Call("ReceivePBDartHomeResponse");
        // The flag is still up during the call above if an escort has just started, and down by
        // the time LoadPlayerDart runs. While the map is closed it stays as it is, waiting for a
        // later home answer.
        session->dartHomeInfo->SetOrFlag(false);
        map.Call("LoadPlayerDart");
    }
    IfOpen(cartWindow).Call("HomeInfo");
    IfOpen(helpWindow).Call("ShowHuBaoJiTanDetail");
}

void ReceivePBHelpRegistResponse(NetMessage& message) {
    if (Refused(*message.To<PBHelpRegistResponse>())) return;
    Server().SendPBDartHomeRequest();
    IfOpen(helpWindow).Call("ReceivePBHelpRegistResponse");
}

void ReceivePBRefreshDartResponse(NetMessage& message) {
    const auto answer = message.To<PBRefreshDartResponse>();
    if (Refused(*answer)) return;
    // The new cart is stored and shown straight from this answer, without waiting for the home
    // answer that is asked for next.
    Session()->dart = answer->dart();
    Server().SendPBDartHomeRequest();
    if (const auto carts = IfOpen(cartWindow)) {
        carts.Call("ReceivePBRefreshDartResponse", answer->dart());
        PlaySound("rollgift");
    }
}

void ReceivePBCanHelpListResponse(NetMessage& message) {
    const auto answer = message.To<PBCanHelpListResponse>();
    if (Refused(*answer)) return;
    // ShowHelper is called without arguments, so the list has to be in the session before the
    // window hears of it.
    Session()->dartHelper = Kept(answer->helpers());
    IfOpen("guyonghubaoyuanUI").Call("ShowHelper");
}

void ReceivePBStartDartResponse(NetMessage& message) {
    if (Refused(*message.To<PBStartDartResponse>())) return;
    // Raised before the home answer is asked for, since the handler of that answer is what lowers
    // it again.
    Session()->dartHomeInfo->SetOrFlag(true);
    Server().SendPBDartHomeRequest();
    if (const auto map = IfOpen(mapWindow)) {
        PlaySound("vehicl");
        map.Call("ReceivePBStartDartResponse");
    }
}

void ReceivePBDartBlessOpenResponse(NetMessage& message) {
    const auto answer = message.To<PBDartBlessOpenResponse>();
    if (Refused(*answer)) return;
    Server().SendPBDartHomeRequest();
    Session()->bless = Share(answer, answer->bless());
    IfOpen("zhongshenzhufuUI").Call("ReceivePBDartBlessOpenResponse");
}

void ReceivePBDartFightResponse(NetMessage& message) {
    const auto answer = message.To<PBDartFightResponse>();
    // Once the map is closed the whole answer is dropped: no replay is kept, and the player is not
    // pulled out of whatever they have gone on to.
    if (Refused(*answer) || !IsOpen(mapWindow)) return;
    Server().SendPBDartHomeRequest();
    // The replay and the reward are put away before the switch, so that the arena finds them when
    // it starts.
    KeepReplay(FightType::DART, answer->win(), answer->record());
    if (answer->has_reward()) Session()->SaveAreaFightRewards({Kept(answer->reward())});
    SwitchTo(GameStatus::ARENA);
}

void ReceivePBMonstopResponse(NetMessage& message) {
    if (Refused(*message.To<PBMonstopResponse>()) || !IsOpen(mapWindow)) return;
    Server().SendPBDartHomeRequest();
    IfOpen(mapWindow).Call("ReceivePBMonstopResponse");
}

/// Nothing shows this push. Its handler has the name of the message.
void PBDartFightLog(NetMessage& message) {
    // The result is dropped. The namespace must be spelled out, because the bare name means this
    // function here and not the message.
    message.To<protobuf::PBDartFightLog>();
}

const HandlerTable handlers = {
    HANDLER(PBDartHomeResponse, ReceivePBDartHomeResponse),
    HANDLER(PBHelpRegistResponse, ReceivePBHelpRegistResponse),
    HANDLER(PBRefreshDartResponse, ReceivePBRefreshDartResponse),
    HANDLER(PBCanHelpListResponse, ReceivePBCanHelpListResponse),
    HANDLER(PBStartDartResponse, ReceivePBStartDartResponse),
    HANDLER(PBDartBlessOpenResponse, ReceivePBDartBlessOpenResponse),
    HANDLER(PBDartFightResponse, ReceivePBDartFightResponse),
    HANDLER(PBMonstopResponse, ReceivePBMonstopResponse),
    HANDLER(protobuf::PBDartFightLog, PBDartFightLog),
};

}  // namespace
}  // namespace lantern
