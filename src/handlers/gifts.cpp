/*
 * Handles the answers about gifts: for time online, for the next day, for a first payment, limited
 * offers and gift codes. The first three use one answer both for looking at a gift and for taking
 * it, told apart by `type`, and store what they learn in the session before the windows are
 * refreshed. The last two pass the whole answer to their window.
 */
#include "handlers/steps.h"
#include "model/daily.h"
#include "model/vip.h"
#include "net/messages/activity.pb.h"
#include "net/messages/daily.pb.h"
#include "net/messages/shop.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

/// The `type` of a gift's answer.
enum Operation { looked, taken };

void ReceivePBOnlineGiftResponse(NetMessage& message) {
    const auto answer = message.To<PBOnlineGiftResponse>();
    if (Refused(*answer)) return;
    Session()->onlineGiftinfo = OnlineGiftInfo::From(*answer);
    // Looking refreshes only the button. Rewards are shown further down, for a gift that was
    // taken.
    if (answer->type() == looked) return IfOpen("MainBtnUI").Call("ShowOnlineGift");
    // A taken gift without rewards ends here, with the new state stored but no window told.
    if (answer->type() != taken || answer->rewards().empty()) return;
    ShowRewards(answer->rewards());
    IfOpen("MainBtnUI").Call("ShowOnlineGift");
    IfOpen("OnlineRewardUI").Call("ReceiveGetReward");
}

void ReceivePBNextDayGiftResponse(NetMessage& message) {
    const auto answer = message.To<PBNextDayGiftResponse>();
    // A result that is not empty ends the handler here directly, without going through Refused as
    // the other handlers do.
    if (!answer->result().empty()) return;
    Session()->morrowRewardinfo = MorrowRewardInfo::From(*answer);
    if (answer->type() == looked) return IfOpen("MainBtnUI").Call("ShowMorrowRewardBtn");
    if (answer->type() != taken) return;
    ShowRewards(answer->reward());
    IfOpen("MainBtnUI").Call("ShowMorrowRewardBtn");
    // An open window is closed and opened anew instead of being refreshed by a script call; a
    // closed one stays closed.
    if (!IsOpen("MorrowRewardUI")) return;
    Close("MorrowRewardUI");
    GUIManager::Instance().OpenRecord("MorrowRewardUI");
}

void ReceivePBFirstPayResponse(NetMessage& message) {
    const auto answer = message.To<PBFirstPayResponse>();
    if (Refused(*answer)) return;
    // Only a look updates the stored state, and it must do so before ShowAward is called below.
    if (answer->type() == looked) Session()->firstpay->SetFirstPay(*answer);
    ShowRewards(answer->awards());
    if (answer->type() == looked) IfOpen("FirstPayUI").Call("ShowAward");
    if (answer->type() == taken) IfOpen("FirstPayUI").Call("GetAward", answer->which());
    IfOpen("MainBtnUI").Call("ShowFirstPay");
}

void ReceivePBLimitGiftResponse(NetMessage& message) {
    const auto answer = message.To<PBLimitGiftResponse>();
    if (Refused(*answer)) return;
    IfOpen("BoundsBuyUI").Call("ReceivePBLimitGiftResponse", answer);
}

void ReceivePBGiftCodeResponse(NetMessage& message) {
    const auto answer = message.To<PBGiftCodeResponse>();
    if (Refused(*answer)) return;
    IfOpen("GiftKeyUI").Call("ReceivePBGiftCodeResponse", answer);
}

const HandlerTable handlers = {
    HANDLER(PBOnlineGiftResponse, ReceivePBOnlineGiftResponse),
    HANDLER(PBNextDayGiftResponse, ReceivePBNextDayGiftResponse),
    HANDLER(PBFirstPayResponse, ReceivePBFirstPayResponse),
    HANDLER(PBLimitGiftResponse, ReceivePBLimitGiftResponse),
    HANDLER(PBGiftCodeResponse, ReceivePBGiftCodeResponse),
};

}  // namespace
}  // namespace lantern
