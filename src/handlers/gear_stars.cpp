// Equipment stars and their materials; awakening and rebirth of jewels.

#include "handlers/steps.h"
#include "net/messages/equip.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

// Shared by the three material handlers below, which differ only in the script function they call;
// the name must stay the same for all of them.
constexpr const char* materialsWindow = "CollectUI";

void ReceivePBEquipStarUpResponse(NetMessage& message) {
    // Nothing is read from the answer beyond the refusal check, so the window gets no arguments.
    if (Refused(*message.To<PBEquipStarUpResponse>())) return;
    IfOpen("EquipRiseStarInfoUI").Call("SetStar");
}

void ReceivePBEquipStarMateHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBEquipStarMateHomeResponse>();
    if (Refused(*answer)) return;
    // The script receives its values by position: free, buy, exp. Changing the order here means
    // changing the script as well.
    IfOpen(materialsWindow).Call("ShowInfo", answer->free(), answer->buy(), answer->exp());
}

void ReceivePBEquipStarMateResponse(NetMessage& message) {
    const auto answer = message.To<PBEquipStarMateResponse>();
    if (Refused(*answer)) return;
    // The repeated field is turned into a list before it is handed to the script.
    IfOpen(materialsWindow).Call("ShowFun", ToList(answer->reward()));
}

void ReceivePBEquipStarMateBuyResponse(NetMessage& message) {
    if (Refused(*message.To<PBEquipStarMateBuyResponse>())) return;
    IfOpen(materialsWindow).Call("ShowBuy");
}

void ReceivePBJewelAwakeResponse(NetMessage& message) {
    if (Refused(*message.To<PBJewelAwakeResponse>())) return;
    IfOpen("JewelInfoUI_AwakeUI").Call("ReceiveInfo");
}

void ReceivePBJewelRebornResponse(NetMessage& message) {
    const auto answer = message.To<PBJewelRebornResponse>();
    if (Refused(*answer)) return;
    IfOpen("JewelRebornUI").Call("Refreshinfo");
    // Refunds with a value of 0 are left out, so values of 5, 0 and 2 show two rewards. The jewel
    // window is refreshed first, before the rewards come up.
    ShowRewards(Share(answer, answer->receive()).Where([](const auto& refund) { return refund->value() != 0; }));
}

const HandlerTable handlers = {
    HANDLER(PBEquipStarUpResponse, ReceivePBEquipStarUpResponse),
    HANDLER(PBEquipStarMateHomeResponse, ReceivePBEquipStarMateHomeResponse),
    HANDLER(PBEquipStarMateResponse, ReceivePBEquipStarMateResponse),
    HANDLER(PBEquipStarMateBuyResponse, ReceivePBEquipStarMateBuyResponse),
    HANDLER(PBJewelAwakeResponse, ReceivePBJewelAwakeResponse),
    HANDLER(PBJewelRebornResponse, ReceivePBJewelRebornResponse),
};

}  // namespace
}  // namespace lantern
