// The list of the activities that run for a time, and what is claimed or bought in them.

#include "base/search.h"
#include "data/activities.h"
#include "data/activity_checks.h"
#include "data/red_points.h"
#include "handlers/steps.h"
#include "model/activity.h"
#include "model/red_enum.h"
#include "net/messages/activity.pb.h"

namespace lantern {
namespace {

using namespace protobuf;

/// The values of `ActivityInfo::type` that are treated apart.
enum ActivityType {
    // The numbers must match those the server sends. A type that is not listed still gets its
    // record, but no treatment of its own.
    sevenLogins = 0,
    dailySinglePay = 1,
    dailyPay = 2,
    dungeonChallenge = 4,
    sevenDaysPay = 5,
    rareHero = 12,
    magicBox = 14,
    firstPay = 16,
    suSu = 19,
    secondDailyPay = 22,
    yunZhongZi = 23,
    scoreGift = 24,
    limitedExchange = 25,
    limitedGift = 26,
    hitMice = 27,
    dailyPurchase = 28,
};

using Activities = HeldMap<std::string, ActivityInfo>;

/// Some activities are reached from the main screen, by a key of their own.
void NoteSingleActivity(GameData& session, const PBActivityInfo& activity, const std::string& key) {
    // The noted keys let other code find the activity again without a search;
    // ReceivePBActivityHomeResponse looks up the first payment by IsFirstPayID. If two activities
    // have the same type, the later one in the answer wins.
    switch (activity.type()) {
        case rareHero:
            session.HeroIsActive = true;
            session.HeroIcon = activity.postericon();
            session.IsRareHeroID = key;
            break;
        case firstPay: session.IsFirstPayID = key; break;
        case hitMice: session.IsHitMiceID = key; break;
        case limitedGift: session.IsLimitGift = key; break;
        case dailyPurchase: session.IsLimitPurchasing = key; break;
    }
}

// Builds the new dictionary beside the old one, because each new record must first take over what
// only the client's old record knows. An activity missing from the answer is dropped.
void ReplaceActivities(GameData& session, const PBActivityHomeResponse& answer) {
    Activities& held = session.activityinfo->allActivityInfodic;
    Activities running;
    bool anyRed = false;
    for (const auto& activity : answer.activities()) {
        const std::string key = Database::ActivityKey(activity.aid(), activity.plan());
        const auto record = running.Set(key, ActivityInfo::From(activity));
        if (const auto before = held.ValueOr(key)) {
            // Without this, each new list would make activities that were already looked at count
            // as unseen. The magic box keeps its held value as well, while other types get theirs
            // from the answer.
            record->islook = before->islook;
            if (activity.type() == magicBox) record->value = before->value;
        }
        // One activity in state 1 is enough to light the red point at the end.
        anyRed |= activity.state() == 1;
        NoteSingleActivity(session, activity, key);
    }
    // A script that kept the old dictionary sees it emptied, never activities that the server no longer runs.
    held.Clear();
    held = running;
    // Done after the exchange, so that the check no longer meets the old activities. Either source
    // is enough for the red point, and a failure here leaves the new list in place.
    SideStep([&] { Database::SetRedbool(RedEnum::Activity, Database::ActivitylookRed() || anyRed); });
}

/// The key of the smallest priority up to 100, and the last of equals; or "".
std::string FirstShown(const Activities& activities) {
    std::string chosen;
    int bound = 100;
    for (const auto& [key, activity] : activities) {
        // Equal priorities pass, which is why the last of them wins: with 5, 3 and 3 the third is
        // chosen. An activity of priority 101 is passed over even if it is the only one.
        if (activity->priority > bound) continue;
        chosen = key;
        bound = activity->priority;
    }
    return chosen;
}

// Stores the list, then settles which activity is to be open, and only then tells the window. An
// empty answer clears the flag but leaves the held dictionary as it was.
void ReceivePBActivityHomeResponse(NetMessage& message) {
    const auto answer = message.To<PBActivityHomeResponse>();
    if (Refused(*answer)) return;
    const auto session = Session();
    const auto home = session->activityinfo;
    home->startDay = answer->startday();
    const bool anyRunning = !answer->activities().empty();
    session->ActivitiesCountFlag = anyRunning;
    if (anyRunning) ReplaceActivities(*session, *answer);
    // The player's choice survives as long as its activity is still held; otherwise the first
    // shown one takes its place, or none if nothing runs.
    if (!home->allActivityInfodic.Contains(session->activityopenid)) {
        session->activityopenid = anyRunning ? FirstShown(home->allActivityInfodic) : "";
    }
    IfOpen("ActivitiesShowUI").Call("ReceiveActivitiesHome");

    // The key comes from NoteSingleActivity. If no such activity is held, the main window drops
    // its pay button; otherwise the details are requested, unless the activities window is open.
    const auto firstPurchase = home->allActivityInfodic.ValueOr(session->IsFirstPayID);
    if (!firstPurchase) return IfOpen("MainBtnUI").Call("SetPayBtnFalse");
    if (!IsOpen("ActivitiesShowUI")) Server().SendPBFirstPayRequest(0, firstPurchase->aid, firstPurchase->plan);
}

// The held activity is renewed first, since several of these windows are called without data. They
// are all tried whatever the activity's type, and those that are closed are skipped.
void ReceivePBAchieveActivityResponse(NetMessage& message) {
    const auto answer = message.To<PBAchieveActivityResponse>();
    if (Refused(*answer)) return;
    const auto activity = Database::RunningActivity(answer->aid(), answer->plan());
    activity->value = answer->value();
    activity->achieve = Kept(answer->achieve());
    activity->exchange = Kept(answer->exchange());
    IfOpen("ActivitiesSevenLoginUI").Call("ReceiveHome");
    for (const char* window : {"CountpayUI", "CountcostUI", "7dayspayUI"}) IfOpen(window).Call("HomeResponse");
    IfOpen("ActivitiesSuSuUI").Call("ReceiveHome");
    for (const char* window : {"EverydaypayUI", "EverydaySinglePayUI", "EverydaycostUI"}) {
        IfOpen(window).Call("ShowDetailPrefab");
    }
    IfOpen("ChallengeDungeonUI").Call("ReceivePBAchieveActivityResponse", answer);
    IfOpen("YunZhongZiUI").Call("ReceivePBAchieveActivityResponse", answer);
    IfOpen("ActivitiesEverydayPurchasing").Call("ReciveResponse", answer);
}

// Marks the first achievement with this grid, in the held record itself; a grid that is not found
// changes nothing.
void MarkAchievementTaken(const ActivityInfo& activity, int grid) {
    const auto item = FirstWhere(activity.achieve, [&](const auto& each) { return each->grid() == grid; });
    if (item) item->set_receive(1);
}

// Goes through every segment without stopping, so all items with this grid are marked. The
// segments are changed in place, although the info is passed as const.
void MarkScoreGiftTaken(const IntegralGiftInfo& gifts, int grid) {
    for (const auto& segment : gifts.segs) {
        for (auto& item : *segment->mutable_items()) {
            if (item.grid() == grid) item.set_status(1);
        }
    }
}

void ReceivePBActivityBuyResponse(NetMessage& message) {
    const auto answer = message.To<PBActivityBuyResponse>();
    if (Refused(*answer)) return;
    constexpr const char* bought = "ReceivePBActivityBuyResponse";
    ShowRewards(answer->receives());
    const auto activity = Database::RunningActivity(answer->aid(), answer->plan());
    // The type is read from the held activity. Claims that are kept in the session are marked as
    // taken before their window is told, so that it can draw the new state; the other types only
    // pass the news on.
    switch (activity->type) {
        case sevenLogins:
            MarkAchievementTaken(*activity, answer->grid());
            return IfOpen("ActivitiesSevenLoginUI").Call("ReceiveGetReward");
        case suSu:
            MarkAchievementTaken(*activity, answer->grid());
            return IfOpen("ActivitiesSuSuUI").Call("ReceiveGetReward");
        case dungeonChallenge:
            MarkAchievementTaken(*activity, answer->grid());
            return IfOpen("ChallengeDungeonUI").Call(bought, answer);
        case scoreGift:
            // Score gifts are not held in the activity but in IntegralGiftinfo, which
            // ReceivePBScoreActivityResponse fills.
            MarkScoreGiftTaken(*Session()->IntegralGiftinfo, answer->grid());
            return IfOpen("ActivitiesIntegralGiftUI").Call(bought);
        case dailyPay:
        // Both kinds of daily payment share one window.
        case secondDailyPay: return IfOpen("EverydaypayUI").Call(bought);
        case sevenDaysPay: return IfOpen("7dayspayUI").Call(bought);
        case limitedExchange: return IfOpen("TimelimitExChangeUI").Call(bought, answer);
        case yunZhongZi: return IfOpen("YunZhongZiUI").Call(bought);
        case dailyPurchase: return IfOpen("ActivitiesEverydayPurchasing").Call("Resfresh");
        // The window for choosing a prop has done its work once the purchase is accepted, so it is
        // closed as well.
        case dailySinglePay: IfOpen("EverydaySinglePayUI").Call(bought); return CloseIfOpen("Pack_ChooseOnePropUI");
    }
}

void ReceivePBExchangeActivityResponse(NetMessage& message) {
    const auto answer = message.To<PBExchangeActivityResponse>();
    if (Refused(*answer)) return;
    // This answer alone names its plan in `type`.
    const auto activity = Database::RunningActivity(answer->aid(), answer->type());
    // Stored first, and the window then gets the held list, so both show the same items.
    activity->exchange = Kept(answer->items());
    IfOpen("TimelimitExChangeUI").Call("ShowTab", activity->exchange);
}

void ReceivePBScoreActivityResponse(NetMessage& message) {
    const auto answer = message.To<PBScoreActivityResponse>();
    if (Refused(*answer)) return;
    // Renews the gifts that MarkScoreGiftTaken later marks, before the window is told to show
    // them.
    CopyNamesakes(*Session()->IntegralGiftinfo, *answer);
    IfOpen("ActivitiesIntegralGiftUI").Call("ReceiveHomeInfo");
}

void ReceivePBFixedActivityResponse(NetMessage& message) {
    const auto answer = message.To<PBFixedActivityResponse>();
    if (Refused(*answer)) return;
    IfOpen("PayDoubleUI").Call("ShowDoubleLevel", lua::ToTable(ToList(answer->value())));
}

const HandlerTable handlers = {
    HANDLER(PBActivityHomeResponse, ReceivePBActivityHomeResponse),
    HANDLER(PBAchieveActivityResponse, ReceivePBAchieveActivityResponse),
    HANDLER(PBActivityBuyResponse, ReceivePBActivityBuyResponse),
    HANDLER(PBExchangeActivityResponse, ReceivePBExchangeActivityResponse),
    HANDLER(PBScoreActivityResponse, ReceivePBScoreActivityResponse),
    HANDLER(PBFixedActivityResponse, ReceivePBFixedActivityResponse),
};

}  // namespace
}  // namespace lantern
