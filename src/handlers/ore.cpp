/*
 * Handles the answers about ore mines. The home answer is the main one: it refills the session's
 * oreHomeInfo and refreshes whichever window needs it. Finding ore requests the home answer again,
 * so the stored state follows the server.
 */
#include "base/sort.h"
#include "handlers/steps.h"
#include "model/pvp.h"
#include "net/messages/ore.pb.h"
#include "net/messages/record.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

void ReceivePBOreHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBOreHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    if (const auto records = IfOpen("RecordUI")) {
        auto logs = Share(answer, answer->logs());
        // Comparing b with a reverses the order: times 10, 30, 20 come out as 30, 20, 10.
        Sort(logs, [](const auto& a, const auto& b) { return b->time() <=> a->time(); });  // the newest first
        records.Call("ReceivePBArenaHomeResponse", logs);
    }
    session->oreHomeInfo->SetOreHomeInfo(*answer);
    // The state is stored by now. An open mine window takes the update alone, and the main menu
    // hears of it only when that window is closed.
    if (const auto mines = IfOpen("OreUI")) return mines.Call("HomeResponse");
    IfOpen("MainBtnUI").Call("ReceiveOreHomeResponse");
}

void ReceivePBFindOreResponse(NetMessage& message) {
    const auto answer = message.To<PBFindOreResponse>();
    if (Refused(*answer)) return;
    // Sent even when the mine window is closed, since the stored state has to be renewed either
    // way.
    Server().SendPBOreHomeRequest();
    if (const auto mines = IfOpen("OreUI")) {
        mines.Call("FindOreRes", Share(answer, answer->ore()));
        PlaySound("findmineral");
    }
}

void ReceivePBCallHelperResponse(NetMessage& message) {
    Refused(*message.To<PBCallHelperResponse>());
}

void ReceivePBQuitOreResponse(NetMessage& message) {
    if (Refused(*message.To<PBQuitOreResponse>())) return;
    IfOpen("OreUI").Call("PBQuitOreResonse");
}

const HandlerTable handlers = {
    HANDLER(PBOreHomeResponse, ReceivePBOreHomeResponse),
    HANDLER(PBFindOreResponse, ReceivePBFindOreResponse),
    HANDLER(PBCallHelperResponse, ReceivePBCallHelperResponse),
    HANDLER(PBQuitOreResponse, ReceivePBQuitOreResponse),
};

}  // namespace
}  // namespace lantern
