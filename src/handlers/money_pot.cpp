/*
 * Takes the answer of the money pot, copies its figures into the session and reports the event,
 * and only then turns to the purchase window. Without that window the handler stops there, so no
 * sound or reward is shown.
 */
#include "config/rows/activity.h"
#include "handlers/steps.h"
#include "net/messages/vip.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

void ShowCoinsBought(const WindowScript& pot, const PBMoneyPotHomeResponse& answer) {
    PlaySound("buygold");
    // Lucky means strictly more than the level's base: with a base of 1000, 1500 coins are lucky
    // and 1000 are not.
    const bool lucky = answer.moneynum() > ConfigMoneyPot::Get(answer.levle())->baseCoin;
    pot.Call("BuyCoinResponse", answer.moneynum(), lucky);
    ShowRewards({{Currency::coins, answer.moneynum()}});
    IfOpen("PackUI").Call("RefreshMoney");
    IfOpen("JewelInformationUI").Call("Refreshmoney");
    IfOpen("JewelAddStarTabUI").Call("RefreshMoney");
    IfOpen("EquipInfomationUI").Call("RefreshMoney");
}

void ReceivePBMoneyPotHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBMoneyPotHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    session->much = answer->much();
    session->moneyNum = answer->moneynum();
    session->BuyCoinlevel = answer->levle();
    session->BuyCoinexp = answer->exp();
    session->BuyCoinNum = answer->todaynum();
    session->BuyCoinBoomNum = answer->much();
    // The event is reported as waiting only while today's count is 0.
    ReportEvent(EventSlot::moneyPot, answer->todaynum() == 0);

    const auto pot = IfOpen("BuyCoinUI");
    if (!pot) return;
    // The values are 0 and 1, matching the answer's operation. Others leave the window alone.
    enum Operation { looked, bought };
    switch (answer->operation()) {
        case looked: return pot.Call("ShowHomeInfo", answer->needyb());
        case bought: return ShowCoinsBought(pot, *answer);
    }
}

const HandlerTable handlers = {
    HANDLER(PBMoneyPotHomeResponse, ReceivePBMoneyPotHomeResponse),
};

}  // namespace
}  // namespace lantern
