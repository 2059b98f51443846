/*
 * Applies the server's two fairyland answers to the session's fairylandInfo and then has the
 * windows show it. The home answer either takes the player into the fairyland or, after a reset,
 * sets the map that is there back to its start. The reward answer records what was taken before
 * the windows call ShowInfo, which gets no data of its own.
 */
#include "model/fairyland.h"
#include "features/common/numbers.h"
#include "features/scenes/fairyland_map.h"
#include "handlers/steps.h"
#include "model/pvp.h"
#include "net/messages/fairyland.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

enum RewardKind { ofOpponent, ofStars };

void ReceivePBVisionalHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBVisionalHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    ReportEvent(EventSlot::fairyland, answer->resetnum());
    session->fairylandInfo->SetFairylandInfo(*answer);
    // With the home window closed the answer is only stored, and the player stays where they are.
    if (!IsOpen("FairylandUI_HomeUI")) return;
    KeepEncouragements(FightType::FAIRYLAND, answer->addnum());
    if (answer->reset() != 1) return SwitchTo(SpecialUIs::FAIRYLAND);
    if (const auto map = FairylandMap::Instance()) map->InitialModel();
    IfOpen("FairylandUI_HomeUI").Call("ReSetHomeUI");
}

void ReceivePBVisionalRewardResponse(NetMessage& message) {
    const auto answer = message.To<PBVisionalRewardResponse>();
    if (Refused(*answer)) return;
    const auto fairyland = Session()->fairylandInfo;
    if (answer->type() == ofOpponent) {
        // A reference, so that the value computed below lands in the opponent's own record. A
        // plain int would lose it.
        int& taken = fairyland->fight.At(answer->oppo())->reward;
        taken = CommonFunManager::SetIntValue(taken, answer->index());
        CloseIfOpen("FairylandUI_ShowRewardUI");
    } else if (answer->type() == ofStars) {
        fairyland->starReward = CommonFunManager::SetIntValue(fairyland->starReward, answer->index());
    }
    IfOpen("FairylandUI_HomeUI").Call("ShowInfo");
    IfOpen("FairylandUI_DetailUI").Call("ShowInfo");
    CloseIfOpen("FairylandUI_ShowRewardUI");
    ShowRewards(answer->rewards());
}

const HandlerTable handlers = {
    HANDLER(PBVisionalHomeResponse, ReceivePBVisionalHomeResponse),
    HANDLER(PBVisionalRewardResponse, ReceivePBVisionalRewardResponse),
};

}  // namespace
}  // namespace lantern
