/*
 * Keeps the state of the daily activities, the worship idol, the buy-back offers and the friend
 * invitations, and tells their windows about changes. The home answer fills the activity
 * dictionary and sets the red point. An operation answer then stores the `info` of one activity
 * and goes by its id to the function that knows its window. Session data is written before the
 * windows are called, since several of those calls carry no data.
 */
#include "data/activities.h"
#include "data/red_points.h"
#include "handlers/steps.h"
#include "model/daily.h"
#include "model/red_enum.h"
#include "net/messages/daily.pb.h"
#include "ui/gui_manager.h"

namespace lantern {
namespace {

using namespace protobuf;

using DailyAnswer = std::shared_ptr<PBActDailyOperationResponse>;

constexpr const char* welfareWindow = "EverydayboonBaseUI";

/// The growth fund keeps its `info`, which is asked for once.
void KeepDailyActivity(ActivityDailyInfo& daily, const PBDailyActivityInfo& activity) {
    if (activity.aid() == ActivityDaily::GrowUpMoney) {
        // Just the state is updated in the entry already held, since replacing the entry would
        // lose the `info` that came with an earlier operation answer.
        if (const auto known = daily.DailyActivityInfodic.ValueOr(activity.aid())) {
            known->state = activity.state();
            return;
        }
        // Sent when there is no entry yet. The entry is added right below, so the next home answer
        // finds it and does not ask again.
        Server().SendPBActDailyOperationRequest(activity.aid());
    }
    daily.DailyActivityInfodic.Set(activity.aid(), ActivityDailyParam::From(activity));
}

void ReceivePBDailyHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBDailyHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    // Worship is tracked apart from the rest because it has a further condition. With worship at
    // state 1 but an idol `model` of 0, and the other activities at state 0, the red point stays
    // off.
    bool worshipWaits = false;
    bool rewardWaits = false;
    for (const auto& activity : answer->activities()) {
        KeepDailyActivity(*session->activityDailyInfo, activity);
        const bool waits = activity.state() == 1;
        if (activity.aid() == ActivityDaily::Worship) {
            worshipWaits = waits && session->worshipinfo->model > 0;
        } else {
            rewardWaits |= waits;
        }
    }
    // An answer without activities leaves the red point as it was.
    if (!answer->activities().empty()) Database::SetRedbool(RedEnum::DAILY_AWARD, worshipWaits || rewardWaits);
    IfOpen(welfareWindow).Call("ReceiveDailyHome");
}

// An operation without `param` only asked for the activity's state.

void ShowSignIn(const DailyAnswer& answer) {
    const auto window = IfOpen("Everyday_SigninUI");
    if (!window) return;
    // A mere look at the state ends here, before rewards are shown.
    if (answer->param().empty()) return window.Call("ReceiveSigninParam");
    ShowRemappedRewards(Share(answer, answer->reward()));
    enum Operation { signedIn, rewardTaken };
    // The first `param` tells what was done: 0 for signing in, 1 for taking a reward. Another
    // value shows the rewards and calls no window function.
    switch (answer->param(0)) {
        case signedIn: return window.Call("RecieveDoSignin");
        case rewardTaken: return window.Call("ReceiveGetReward");
    }
}

void ShowFeast(const DailyAnswer& answer) {
    const auto mainScreen = IfOpen("MainBtnUI");
    // The window is looked up just when `IfOpen` has found it, so the order of the two conditions
    // matters.
    if (mainScreen && !GUIManager::Instance().FindWindow("MainBtnUI")->IsClosed()) {
        mainScreen.Call("ShowEatChickenBtn");
        mainScreen.Call("receiveicon");
    }
    const auto window = IfOpen("Everyday_EatchickenUI");
    if (!window) return;
    // Redrawn for a look and for a meal alike; rewards follow when the answer has a `param`.
    window.Call("ReceiveChickenhome");
    if (!answer->param().empty()) ShowRemappedRewards(Share(answer, answer->reward()));
}

void ShowGrowthFund(const DailyAnswer& answer) {
    const auto window = IfOpen("GrowUpMoneyUI");
    // A mere look needs nothing here, as the caller has already stored the `info`.
    if (!window || answer->param().empty()) return;
    window.Call("ReceivePBActDailyOperationResponse", answer);
    ShowRewards(answer->reward());
}

void ShowLevelAward(const DailyAnswer& answer) {
    const auto window = IfOpen("LevelAwardUI");
    if (!window) return;
    if (answer->param().empty()) return window.Call("ShowAwardDetail");
    ShowRewards(answer->reward());
    window.Call("ReceiveGetReward");
}

void ReceivePBActDailyOperationResponse(NetMessage& message) {
    const auto answer = message.To<PBActDailyOperationResponse>();
    if (Refused(*answer)) return;
    // This is a reference into the dictionary, so filling an empty slot also stores the new entry
    // there.
    auto& activity = Session()->activityDailyInfo->DailyActivityInfodic.FindOrAdd(answer->aid());
    if (!activity) activity = Hold(ActivityDailyParam{});
    // Stored before the windows are called, and also for activities that have no case below.
    activity->info = ToList(answer->info());
    switch (answer->aid()) {
        case ActivityDaily::Signin: return ShowSignIn(answer);
        case ActivityDaily::EatChicken: return ShowFeast(answer);
        case ActivityDaily::GrowUpMoney: return ShowGrowthFund(answer);
        case ActivityDaily::LevelAward: return ShowLevelAward(answer);
    }
}

void ReceivePBWorshipInfoResponse(NetMessage& message) {
    const auto answer = message.To<PBWorshipInfoResponse>();
    if (Refused(*answer)) return;
    constexpr int worshipped = 1;
    constexpr int worshippedAttribute = 13;  // not `PlayerAttrEnum::WORSHIP`
    const auto session = Session();
    WorshipInfo& idol = *session->worshipinfo;
    // The new record is built in full before it replaces the old one, so `reward` can be carried
    // over from the old one. The answer's own reward is what the player just earned and is shown
    // further down instead.
    idol = {.sid = answer->sid(),
            .sname = answer->sname(),
            .name = answer->name(),
            .model = answer->model(),
            .title = answer->title(),
            .today = answer->today(),
            .total = answer->total(),
            .reward = idol.reward};
    // Any other type is a look at the idol: the window is refreshed, and no reward or attribute
    // changes.
    if (answer->type() != worshipped) return IfOpen("Everyday_WorshipUI").Call("Receivehomeinfo");
    ShowRewards(answer->reward());
    session->player->attrs[worshippedAttribute] = 1;
    IfOpen("Everyday_WorshipUI").Call("Receiveworship");
}

void ReceivePBBuyBackResponse(NetMessage& message) {
    const auto answer = message.To<PBBuyBackResponse>();
    if (Refused(*answer)) return;
    enum Operation { looked, bought };
    // Stored ahead of the window check, so the session is current even with the window closed.
    Session()->buybackinfos = Kept(answer->infos());
    const auto window = IfOpen("Everyday_BuybackUI");
    if (!window) return;
    if (answer->type() == looked) {
        window.Call("RecieveBuybackhome", answer);
    } else if (answer->type() == bought) {
        ShowRewards(answer->back());
        window.Call("ReceiveBuyback", answer);
        IfOpen(welfareWindow).Call("refreshDiamondnum");
    }
}

/// Whether the invited friend has reached a step whose reward is not taken.
bool HasRewardWaiting(const PBInviteFriendInfo& invited) {
    // Stops at whichever is smaller, the steps reached or the states sent. With states 1 and 0, a
    // friend at step 1 has nothing waiting, while one at step 2 has the second reward waiting. The
    // bound also keeps a step beyond the list from reading past its end.
    for (int step = 0; step < std::min(invited.step(), invited.state_size()); ++step) {
        if (invited.state(step) == 0) return true;
    }
    return false;
}

void ReceivePBInviteFriendResponse(NetMessage& message) {
    const auto answer = message.To<PBInviteFriendResponse>();
    constexpr int codeEntered = 3;
    // One friend with an untaken reward is enough. This is worked out and stored ahead of the
    // refusal check.
    const bool rewardWaits = std::ranges::any_of(answer->infos(), HasRewardWaiting);
    Session()->InviteFriendUIReadState = rewardWaits;
    if (Refused(*answer)) return;
    IfOpen("InviteFriendUI").Call("ReceivePBInviteFriendResponse", answer);
    // Entering a code concerns the gift key window too, so it hears of it besides the invitation
    // window.
    if (answer->type() == codeEntered) IfOpen("GiftkeyUI").Call("ReceivePBInviteFriendResponse");
    IfOpen(welfareWindow).Call("Setboonred", int{ActivityDaily::InviteFriend}, rewardWaits);
}

const HandlerTable handlers = {
    HANDLER(PBDailyHomeResponse, ReceivePBDailyHomeResponse),
    HANDLER(PBActDailyOperationResponse, ReceivePBActDailyOperationResponse),
    HANDLER(PBWorshipInfoResponse, ReceivePBWorshipInfoResponse),
    HANDLER(PBBuyBackResponse, ReceivePBBuyBackResponse),
    HANDLER(PBInviteFriendResponse, ReceivePBInviteFriendResponse),
};

}  // namespace
}  // namespace lantern
