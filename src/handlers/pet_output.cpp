// The pets' idle output: a timed run whose rewards wait at its end.

#include "features/common/navigation.h"
#include "features/common/time_texts.h"
#include "handlers/steps.h"
#include "model/pet.h"
#include "net/messages/pet.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* setUpWindow = "PetGuajiUI";
constexpr const char* runningWindow = "PetGuajiShowUI";

void ReceivePBRefreshPetScoreInfo(NetMessage& message) {
    // The score is stored before the window is told to update, and it is kept even when that
    // window is closed.
    Session()->petPackInfo->AllPetScore = message.To<PBRefreshPetScoreInfo>()->score();
    IfOpen(setUpWindow).Call("UpdateAllPetScore");
}

void ReportOutput(bool waits) {
    // The same value serves as the state and as the type, so the two cannot disagree.
    ReportEvent(EventSlot::petOutput, waits, /*type=*/waits);
}

void ReceivePBPetOutputHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBPetOutputHomeResponse>();
    const auto session = Session();
    // Comes before the branches because one of them returns early, and the waiting has to end on
    // every path.
    EndWaiting();
    const bool underWay = answer->floor() > 0;
    // The remaining time is compared as text, so this depends on the exact format that
    // GetResidueTime gives for "miao". With a floor of 0 no run exists, and the time is not looked
    // at.
    const bool finished = underWay && CommonFunManager::GetResidueTime(answer->endtime(), "miao") == "00:00:00";
    // Without the flag the answer opens no window and only reports a finished run. With the flag
    // it leads to a window or to the end request, and the flag is cleared either way, so it works
    // for one answer only.
    if (!session->EventBookPetGuajiFlag) {
        if (finished) ReportOutput(true);
    } else if (!underWay) {
        GUIManager::Instance().CloseAllUI();
        OpenWith(setUpWindow).Call("ReceivePBPetOutputHomeResponse", answer);
        session->EventBookPetGuajiFlag = false;
    } else {
        session->EventBookPetGuajiFlag = false;
        // A finished run is ended rather than shown. The end answer then brings the rewards and
        // withdraws the report.
        if (finished) return Server().SendPBPetOutputEndRequest();
        // The other windows are closed only when the running one has yet to open; otherwise it
        // would be closed along with them.
        if (!IsOpen(runningWindow)) GUIManager::Instance().CloseAllUI();
        OpenUnlessOpen(runningWindow).Call("ReceivePBPetOutputHomeResponse", answer);
        ReportOutput(false);
    }
}

void ReceivePBPetOutputStartResponse(NetMessage& message) {
    const auto answer = message.To<PBPetOutputStartResponse>();
    if (Refused(*answer)) return;
    IfOpen(setUpWindow).Call("ReceivePBPetOutputStartResponse", answer);
}

void ReceivePBPetOutputEndResponse(NetMessage& message) {
    const auto answer = message.To<PBPetOutputEndResponse>();
    if (Refused(*answer)) return;
    IfOpen(runningWindow).Call("ReceivePBPetOutputEndResponse");
    if (!answer->reward().empty()) {
        // Rewards are shown in the popup and the running window stays. Without rewards there is
        // nothing to show, so an open running window gives way to the set-up window, and its
        // record is deleted so that the way back skips it.
        OpenWith("Pack_dropoutPropUI").Call("ShowPetGuajiAward", Share(answer, answer->reward()));
    } else if (IsOpen(runningWindow)) {
        Close(runningWindow);
        GUIManager::Instance().DeleteRecord(runningWindow);
        CommonFunManager::OpenSpecialUI(setUpWindow);
    }
    // Reached with and without rewards, since the run is over in both cases.
    ReportOutput(false);
}

void ReceivePBPetOutputSkillUpResponse(NetMessage& message) {
    const auto answer = message.To<PBPetOutputSkillUpResponse>();
    if (Refused(*answer)) return;
    IfOpen(setUpWindow).Call("UpdateSkillInfo", answer->skill());
}

const HandlerTable handlers = {
    HANDLER(PBRefreshPetScoreInfo, ReceivePBRefreshPetScoreInfo),
    HANDLER(PBPetOutputHomeResponse, ReceivePBPetOutputHomeResponse),
    HANDLER(PBPetOutputStartResponse, ReceivePBPetOutputStartResponse),
    HANDLER(PBPetOutputEndResponse, ReceivePBPetOutputEndResponse),
    HANDLER(PBPetOutputSkillUpResponse, ReceivePBPetOutputSkillUpResponse),
};

}  // namespace
}  // namespace lantern
