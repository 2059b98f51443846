// The timed activities in which something is drawn.

#include "base/search.h"
#include "data/activities.h"
#include "handlers/steps.h"
#include "model/activity.h"
#include "net/messages/activity.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

void ReceivePBRareHeroHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBRareHeroHomeResponse>();
    if (Refused(*answer)) return;
    // When the box window is open it takes the answer alone, and the activity window is not
    // refreshed.
    if (const auto summon = IfOpen("ShowBoxModelUI")) return summon.Call("RareHeroReceive", answer);
    IfOpen("Activity_RareHeroUI").Call("RefreshInfo", answer);
}

/// One term for each item, in the order of their first appearance.
List<IntIntTerm> MergedRewards(const PBHongJunBoxResponse& answer) {
    // Entries with the same key are summed: (5, 2), (7, 1), (5, 3) become (5, 5), (7, 1).
    OrderedMap<int, int> amounts;
    for (const auto& reward : answer.reward()) amounts.FindOrAdd(reward.key()) += reward.value();
    return Mapped(amounts, [](const auto& amount) { return IntIntTerm{amount.first, amount.second}; });
}

void ReceivePBHongJunBoxResponse(NetMessage& message) {
    const auto answer = message.To<PBHongJunBoxResponse>();
    if (Refused(*answer)) return;
    // The values are 0 and 1, as the answer's type carries them. With another type only the count
    // below is stored.
    enum Operation { looked, drawn };
    // The count is stored for both operations, and before the window's script runs.
    Database::RunningActivity(answer->aid(), answer->plan())->value = answer->count();
    const auto treasury = IfOpen("ActivitiesHongjunTreasuryUI");
    if (answer->type() == looked) {
        // The list is part of the answer, so Share is given the answer along with it.
        treasury.Call("ReceiveHome", lua::ToTable(Share(answer, answer->shows())));
    } else if (answer->type() == drawn) {
        // Merged once, so that the reward popup and the treasury window show the same list.
        const auto rewards = MergedRewards(*answer);
        ShowRewards(rewards);
        treasury.Call("ReceiveGetReward", lua::ToTable(rewards));
    }
}

void ReceivePBMagicBoxResponse(NetMessage& message) {
    const auto answer = message.To<PBMagicBoxResponse>();
    if (Refused(*answer)) return;
    // Stored first, so the count is already new when the window handles the answer.
    Database::RunningActivity(answer->aid(), answer->plan())->value = answer->count();
    IfOpen("MagicBoxUI").Call("ReceivePBMagicBoxResponse", answer);
}

void ReceivePBRotaryTableResponse(NetMessage& message) {
    const auto answer = message.To<PBRotaryTableResponse>();
    if (Refused(*answer)) return;
    // The red point flag changes only while the dial is open. It is set when num is above 0 and
    // cleared at 0. The reward popup below is told whether the dial is open or not.
    if (const auto dial = IfOpen("DialActivityUI")) {
        Session()->dialRed = answer->num() > 0;
        dial.Call("RefreshInfo", answer);
    }
    IfOpen("Pack_dropoutPropUI").Call("ShowDialReward", Share(answer, answer->reward()));
}

const HandlerTable handlers = {
    HANDLER(PBRareHeroHomeResponse, ReceivePBRareHeroHomeResponse),
    HANDLER(PBHongJunBoxResponse, ReceivePBHongJunBoxResponse),
    HANDLER(PBMagicBoxResponse, ReceivePBMagicBoxResponse),
    HANDLER(PBRotaryTableResponse, ReceivePBRotaryTableResponse),
};

}  // namespace
}  // namespace lantern
