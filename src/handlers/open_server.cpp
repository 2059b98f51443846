// The event and the ranking of a server's first days.

#include "data/activities.h"
#include "data/activity_checks.h"
#include "data/red_points.h"
#include "features/common/server_time.h"
#include "handlers/steps.h"
#include "model/activity.h"
#include "model/red_enum.h"
#include "model/task.h"
#include "net/messages/activity.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

constexpr const char* eventWindow = "OpenServerActivityUI";
constexpr const char* rankingWindow = "KaiFuSevenDayRankingUI";

void ReceivePBServerStartResponse(NetMessage& message) {
    const auto answer = message.To<PBServerStartResponse>();
    if (Refused(*answer)) return;
    const auto event = Session()->ServerStartHomeinfo;
    // An answer without tasks leaves the known ones in place; one with tasks replaces them all.
    // The shop below follows the same rule, while chips and the two times are overwritten each
    // time.
    if (!answer->infos().empty()) event->infosdic.Clear();
    for (const auto& task : answer->infos()) event->infosdic.Set(task.tid(), TaskInfo::From(task));
    event->chips = answer->chips();
    event->endtime = answer->endtime();
    event->startday = answer->startday();
    if (!answer->shop().empty()) event->shop.Items() = Kept(answer->shop()).Items();
    // Done after the event's fields are updated, so the red point is not judged on the old ones,
    // and before the main menu is told to show it.
    SideStep([] { Database::SetRedbool(RedEnum::OPENSERVER, Database::CheckOpenServerRed()); });
    IfOpen(eventWindow).Call("ReceiveHomeinfo");
    // The button stays through the final second, since an end time equal to the synchronized time
    // still counts.
    IfOpen("MainBtnUI").Call("ShowOpenServerBtn", answer->endtime() >= CommonFunManager::GetSynNowTime());
    IfOpen("MainBtnUI").Call("ShowRedPoint");
}

/// It has the name of its message.
void PBServerStartRewardResponse(NetMessage& message) {
    // The qualifier is needed because the function hides the message of the same name. The table
    // row below needs it for the same reason.
    const auto answer = message.To<protobuf::PBServerStartRewardResponse>();
    if (Refused(*answer)) return;
    // The values are 0 and 1, compared with the answer's type. The rewards are shown and the main
    // menu is told for either.
    enum Operation { claimed, bought };
    constexpr int eventChipId = 21107;
    constexpr int rewardTaken = 2;
    const auto event = Session()->ServerStartHomeinfo;
    for (const auto& reward : answer->reward()) event->chips += reward.key() == eventChipId;
    ShowRewards(answer->reward());
    IfOpen("MainBtnUI").Call("receiveicon");
    if (answer->type() == claimed) {
        // The task is marked as taken before the window is called, so its script finds the new
        // state.
        event->infosdic.At(answer->id())->state = rewardTaken;
        IfOpen(eventWindow).Call("ReceiveGetReward", answer->id());
        CloseIfOpen("Pack_ChooseOnePropUI");
    } else if (answer->type() == bought) {
        const auto purchases = Database::GetServerStartshopinfo(answer->id());
        // The answer carries the number just bought, not the total: 2 bought earlier and a num of
        // 3 make 5. Without an entry for this id nothing is counted, but the window is still told.
        if (purchases) purchases->set_value(purchases->value() + answer->num());
        IfOpen(eventWindow).Call("ReceiveBuygood", answer->id());
    }
}

void ReceivePBServerStartRankHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBServerStartRankHomeResponse>();
    if (Refused(*answer)) return;
    // The ranking window and the main menu both use the home answer, while a single page goes to
    // the ranking window only.
    IfOpen(rankingWindow).Call("ReceivePBServerStartRankHomeResponse", answer);
    IfOpen("MainBtnUI").Call("ReceivePBServerStartRankHomeResponse", answer);
}

void ReceivePBServerStartRankPageResponse(NetMessage& message) {
    const auto answer = message.To<PBServerStartRankPageResponse>();
    if (Refused(*answer)) return;
    IfOpen(rankingWindow).Call("ReceivePBServerStartRankPageResponse", answer);
}

const HandlerTable handlers = {
    HANDLER(PBServerStartResponse, ReceivePBServerStartResponse),
    HANDLER(protobuf::PBServerStartRewardResponse, PBServerStartRewardResponse),
    HANDLER(PBServerStartRankHomeResponse, ReceivePBServerStartRankHomeResponse),
    HANDLER(PBServerStartRankPageResponse, ReceivePBServerStartRankPageResponse),
};

}  // namespace
}  // namespace lantern
