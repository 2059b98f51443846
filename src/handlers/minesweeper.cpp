/*
 * Handles the answers of the mine game, which moves between two windows: the list of mines and the
 * map of the run under way. The run's state lives in the session's min object, and a mid of 0 in
 * the answer's info means that no run is under way. Handlers update that state first and then
 * open, replace or call the windows. Refusals of the home and entry requests also change windows;
 * the other handlers just return.
 */
#include "handlers/steps.h"
#include "model/mine.h"
#include "net/messages/mine.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* listWindow = "VanityUI";
constexpr const char* mapWindow = "VanityUI_MapUI";

/// The way back does not lead through the window that is replaced.
void Replace(const std::string& shown, const std::string& next) {
    Close(shown);
    Open(next);
    GUIManager::Instance().DeleteSingleRecord(shown);
}

void ReceivePBMineHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBMineHomeResponse>();
    if (Refused(*answer)) {
        if (!IsOpen(listWindow)) return;
        Close(listWindow);
        return GUIManager::Instance().OpenRecord(listWindow);
    }
    const auto session = Session();
    // Cleared before refilling, so mines that the answer no longer names disappear.
    session->vanityInfo->myOpenedMinedic.Clear();
    for (const auto& mine : answer->mines()) session->vanityInfo->myOpenedMinedic.Set(mine.mid(), Kept(mine));
    // The old run is wiped before the new info goes in. Entering a mine and moving to the next
    // tier apply the info without this step.
    session->min->Clear();
    session->min->MiInfo(answer->info());
    const bool underWay = answer->info().mid() != 0;
    ReportEvent(EventSlot::minesweeper, underWay);
    // With a mid of 7 the map is told to load, with 0 the list, and only if that window is open.
    IfOpen(underWay ? mapWindow : listWindow).Call("Loadinfo");
}

void ReceivePBMineIntoResponse(NetMessage& message) {
    const auto answer = message.To<PBMineIntoResponse>();
    if (Refused(*answer)) {
        // A refused entry leads from an open map back to the list. If the map is not open, nothing
        // changes.
        if (!IsOpen(mapWindow)) return;
        Close(mapWindow);
        return Open(listWindow);
    }
    // The info is stored before the map opens, so the window can start from the new state.
    Session()->min->MiInfo(answer->info());
    Replace(listWindow, mapWindow);
}

void ReceivePBMineClickCellResponse(NetMessage& message) {
    const auto answer = message.To<PBMineClickCellResponse>();
    if (Refused(*answer)) return;
    IfOpen(mapWindow).Call("ReceiveClickCell", answer->x(), answer->y());
}

void ReceivePBMineOpenBoxResponse(NetMessage& message) {
    const auto answer = message.To<PBMineOpenBoxResponse>();
    if (Refused(*answer)) return;
    Session()->min->AddRewards(Kept(answer->reward()));
    IfOpen(mapWindow).Call("ReceiveClickBox", answer->x(), answer->y(), lua::ToTable(Share(answer, answer->reward())));
    ShowRewards(answer->reward());
}

void ReceivePBMineNextTierResponse(NetMessage& message) {
    const auto answer = message.To<PBMineNextTierResponse>();
    if (Refused(*answer)) return;
    Session()->min->MiInfo(answer->info());
    // A mid other than 0 means another tier follows on the same map. With 0 the run is over and
    // the list takes the map's place.
    if (answer->info().mid() != 0) return IfOpen(mapWindow).Call("ReceiveNextTier");
    Open(listWindow);
    Close(mapWindow);
    GUIManager::Instance().DeleteSingleRecord(mapWindow);
}

void ReceivePBMineQuitResponse(NetMessage& message) {
    const auto answer = message.To<PBMineQuitResponse>();
    if (Refused(*answer)) return;
    Session()->min->Clear();
    Session()->min->MiInfo(answer->info());
    // The run is cleared in any case, but the list opens only if the player was still on the map.
    if (IsOpen(mapWindow)) Replace(mapWindow, listWindow);
}

const HandlerTable handlers = {
    HANDLER(PBMineHomeResponse, ReceivePBMineHomeResponse),
    HANDLER(PBMineIntoResponse, ReceivePBMineIntoResponse),
    HANDLER(PBMineClickCellResponse, ReceivePBMineClickCellResponse),
    HANDLER(PBMineOpenBoxResponse, ReceivePBMineOpenBoxResponse),
    HANDLER(PBMineNextTierResponse, ReceivePBMineNextTierResponse),
    HANDLER(PBMineQuitResponse, ReceivePBMineQuitResponse),
};

}  // namespace
}  // namespace lantern
