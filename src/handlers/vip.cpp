/*
 * Handles the server's VIP and payment messages by updating the session's VIP data and then
 * calling the windows concerned if they are open. A purchase starts with the order answer, which
 * leads to the SDK or to a test payment address. The payment answer then closes the card windows
 * and requests the VIP home data again, so the session is brought up to date by the home answer.
 * Gift, task and refresh messages change single parts of that data in between. A refused answer
 * changes nothing.
 */
#include "model/vip.h"
#include "base/text.h"
#include "core/game_manager.h"
#include "data/reward_red_rules.h"
#include "handlers/steps.h"
#include "net/messages/vip.pb.h"
#include "platform/device/web_address.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr int dailyTaskCount = 4;
// Written over a task's entry in the session's list once the server accepts its submission.
constexpr int taskSubmitted = -1;

/// Where a client without the publisher SDK pays.
std::string TestPaymentAddress(const std::string& loginUrl, const std::string& order) {
    // Takes what stands before the first colon, so `gamehost:8000` gives `gamehost`, and an
    // address without a colon is used whole. The login address must therefore begin with the host,
    // not with a scheme.
    const std::string host = loginUrl.substr(0, loginUrl.find(':'));
    // Slashes are replaced after the escaping, so that the percent sign of `%2F` is not escaped in
    // its turn: `a/b` ends up as `a%2Fb`.
    return fmt::format("http://{}:9098/test?order={}", host, ReplaceAll(EscapeForAddress(order), "/", "%2F"));
}

void ReceivePBVIPHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBVIPHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    session->VipInfo->pbvip = answer;
    // Runs once `pbvip` holds the new answer, and before the windows are told to reload.
    session->VipInfo->addparameter();
    SideStep(Database::CheckVipScoreGet);
    IfOpen("VIPUI").Call("Loadinfo");
    IfOpen("ShopUI").Call("SetVipFlag");
    IfOpen("DaidlyTaskUI").Call("VipResponse");
    IfOpen("BuyItemUI").Call("VipResponse");
    session->IsJudgeVipRed = false;
}

void ReceivePBVIPOrderResponse(NetMessage& message) {
    const auto answer = message.To<PBVIPOrderResponse>();
    if (Refused(*answer)) return;
    GameManager& manager = GameManager::Instance();
    if (manager.HasSdk()) return manager.SendBuyProduct(*answer);
    manager.startEnum(TestPaymentAddress(manager.LoginUrl, answer->order()));
}

void ReceivePBVIPPaymentResponse(NetMessage& message) {
    const auto answer = message.To<PBVIPPaymentResponse>();
    if (Refused(*answer)) return;
    for (const char* card : {"VIPUI_rechargecardinfoUI", "VIPUI_monthcardupUI"}) {
        // The card must be told before it is closed, as it could no longer be found open
        // afterwards.
        IfOpen(card).Call("OnPaymentResponse");
        CloseIfOpen(card);
    }
    IfOpen("VIPUI").Call("OnPaymentResponse");
    Server().SendPBVIPHomeRequest(0);
    IfOpen("BoundsBuyUI").Call("ReceivePBVIPPaymentResponse", answer);
    IfOpen("ActivitiesEverydayPurchasing").Call("Resfresh");
}

void ReceivePBVipGiftResponse(NetMessage& message) {
    const auto answer = message.To<PBVipGiftResponse>();
    if (Refused(*answer)) return;
    Session()->player->vip = answer->vip();
    Session()->VipInfo->reward = ToList(answer->reward());
    IfOpen("VIPUI").Call("ReceiveGetgift", answer->gift());
}

void ReceivePBVipTaskSubmitResponse(NetMessage& message) {
    const auto answer = message.To<PBVipTaskSubmitResponse>();
    if (Refused(*answer)) return;
    // The task number is used as a position in the list, so it must lie within the list last
    // stored. The mark stays until a refresh replaces the list.
    Session()->VipInfo->task[answer->task()] = taskSubmitted;
    IfOpen("VIPUI").Call("PBVipTaskSubmitResponse", answer->task());
}

void ReceivePBVipRelateRefresh(NetMessage& message) {
    const auto push = message.To<PBVipRelateRefresh>();
    const auto vip = Session()->VipInfo;
    vip->endtime = push->endtime();
    // The list is replaced only by a complete set of four. With any other size the tasks and their
    // submitted marks stay, while the end time above is taken regardless.
    if (push->taskdaily_size() == dailyTaskCount) vip->task = ToList(push->taskdaily());
}

const HandlerTable handlers = {
    HANDLER(PBVIPHomeResponse, ReceivePBVIPHomeResponse),
    HANDLER(PBVIPOrderResponse, ReceivePBVIPOrderResponse),
    HANDLER(PBVIPPaymentResponse, ReceivePBVIPPaymentResponse),
    HANDLER(PBVipGiftResponse, ReceivePBVipGiftResponse),
    HANDLER(PBVipTaskSubmitResponse, ReceivePBVipTaskSubmitResponse),
    HANDLER(PBVipRelateRefresh, ReceivePBVipRelateRefresh),
};

}  // namespace
}  // namespace lantern
