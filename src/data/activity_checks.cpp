/*
 * Decides which activities deserve a red point. A table pairs activity types with checks, which
 * are built from small rules on claimable rewards, on whether the activity was looked at and on
 * items held. ActivitylookRed runs the checks and stores the outcome in each activity's `state`;
 * SetActivityMainRed only reads that field, so it shows fresh results when called afterwards. The
 * setters write the same `state` and `islook` fields from outside.
 */
#include "data/activity_checks.h"

#include <algorithm>

#include "config/rows/activity.h"
#include "config/rows/global.h"
#include "config/rows/server_start.h"
#include "config/rows/task.h"
#include "data/bag.h"
#include "data/reward_red_rules.h"
#include "data/session.h"
#include "model/activity.h"
#include "model/bag_info.h"
#include "model/daily.h"
#include "model/red_enum.h"
#include "model/vip.h"
#include "net/messages/activity.pb.h"

namespace lantern::Database {
namespace {

using protobuf::PBAchieveItem;

// These are values of `ActivityInfo::state`, which callers also set as plain numbers: 0 for
// unchecked and 1 for red. Reordering them would change what those numbers mean.
enum ActivityState { unchecked, red };

/// It is checked anew every time, and lights no point beyond its own.
constexpr int dailyPurchaseType = 28;

// The `VipInfo::month` up to which these two offers are worth a first look.
constexpr int lastMonthOfMonthCard = 2;
constexpr int lastMonthOfSuSu = 3;

constexpr int hongjunKey = 11708;
// Rows of ConfigGlobal.
constexpr int hongjunDrawsId = 40101;
constexpr int hongjunFreeDrawsId = 40102;
constexpr int moheDrawsId = 40001;
constexpr int moheKeyId = 40002;

auto Activities() {
    return Session()->activityinfo->allActivityInfodic;
}

bool IsCompleted(const PBAchieveItem& item) {
    return item.complete() == 1 && item.receive() != 1;
}

// Both fields are counts here: 3 completed and 2 received leave one reward to claim.
bool IsCompletedAgain(const PBAchieveItem& item) {
    return item.complete() > item.receive();
}

// The goal is the item's own limit, and one claim ends it: 5 of 5 with nothing received passes,
// but not once `receive` is 1.
bool HasReachedLimit(const PBAchieveItem& item) {
    return item.complete() >= item.limit() && item.receive() == 0;
}

bool IsAffordable(const Held<protobuf::PBExchangeItem>& offer) {
    // A `buy` of 0 sets no limit. With `buy` 3, the offer is used up when `receive` reaches 3.
    const bool usedUp = offer->buy() > 0 && offer->receive() >= offer->buy();
    // The test for empty costs is needed because all_of is true for an empty list, which would
    // make an offer without costs look affordable.
    return !usedUp && !offer->costs().empty() &&
           std::ranges::all_of(offer->costs(), [](const auto& cost) { return BagHolds(cost.key(), cost.value()); });
}

bool CanClaim(const ActivityInfo& activity, bool (*claimable)(const PBAchieveItem&)) {
    return std::ranges::any_of(activity.achieve, [&](const auto& item) { return claimable(*item); });
}

bool Unseen(const ActivityInfo& activity) {
    return !activity.islook;
}

// The rule is a template argument, so each instance is a plain function of one activity, as
// RunningAnd needs.
template <auto claimable>
bool ClaimableOrUnseen(const ActivityInfo& activity) {
    return CanClaim(activity, claimable) || Unseen(activity);
}

bool MonthCardIsRed(const ActivityInfo& activity) {
    return Unseen(activity) && Session()->VipInfo->month <= lastMonthOfMonthCard;
}

// The month limits only the first look. A completed reward lights the point in month 4 too, while
// an activity merely unseen does not.
bool SuSuIsRed(const ActivityInfo& activity) {
    return CanClaim(activity, IsCompleted) || (Unseen(activity) && Session()->VipInfo->month <= lastMonthOfSuSu);
}

bool ExchangeIsRed(const ActivityInfo& activity) {
    return std::ranges::any_of(activity.exchange, IsAffordable) || Unseen(activity);
}

// If the rows allow 1 free draw and 10 in all, 0 draws made is red without a key, 1 to 9 are red
// only with a key in the bag, and 10 is not red.
bool HongjunBoxIsRed(const ActivityInfo& activity) {
    const auto draws = static_cast<int>(activity.value);
    return draws < GlobalParam(hongjunFreeDrawsId) || (draws < GlobalParam(hongjunDrawsId) && BagHolds(hongjunKey, 1));
}

bool MoheIsRed(const ActivityInfo& activity) {
    const auto draws = static_cast<int>(activity.value);
    return draws < GlobalParam(moheDrawsId) && Session()->bagInfo->allPropInfo.Contains(GlobalParam(moheKeyId));
}

// Turns a rule about an activity into a check that takes an id, the form the table holds. An id
// without an activity answers false before the rule can dereference it.
template <auto rule>
bool RunningAnd(const std::string& id) {
    const auto activity = Activities().ValueOr(id);
    return activity && rule(*activity);
}

constexpr auto claimCheck = RunningAnd<ClaimableOrUnseen<IsCompleted>>;
constexpr auto lookCheck = RunningAnd<Unseen>;

constexpr ActivityCheck checks[] = {
    {"GetEverydaySinglePay", 1, RunningAnd<ClaimableOrUnseen<IsCompletedAgain>>},
    {"GetTotalPay", 2, claimCheck},
    {"GetTotalCost", 3, claimCheck},
    {"CheckChallengeUIRed", 4, claimCheck},
    {"GetSevenDaysPay", 5, claimCheck},
    {"GetPayDouble", 6, lookCheck},
    {"GetArenaDouble", 7, lookCheck},
    {"GetWBossDouble", 8, lookCheck},
    {"GetRoseDouble", 9, lookCheck},
    {"GetGoldDunDouble", 10, lookCheck},
    {"GetGuildHalf", 11, lookCheck},
    {"CheckMoheRed", 14, RunningAnd<MoheIsRed>},
    {"CheckDialRed", 15, [](const std::string&) { return Session()->dialRed; }},
    {"GetEverydayCost", 17, claimCheck},
    {"CheckBuyMonthCard", 18, RunningAnd<MonthCardIsRed>},
    {"CheckSuSuRed", 19, RunningAnd<SuSuIsRed>},
    {"CheckJewBox", 20, lookCheck},
    {"GetEverydayPay", 22, claimCheck},
    {"IsCanActivityGOD", 23, RunningAnd<ClaimableOrUnseen<HasReachedLimit>>},
    {"IsCanExchange", 25, RunningAnd<ExchangeIsRed>},
    {"GetEverydayPurchasing", dailyPurchaseType, lookCheck},
    {"CheckHongjunBoxRed", std::nullopt, RunningAnd<HongjunBoxIsRed>},
};

}  // namespace

std::span<const ActivityCheck> ActivityChecks() {
    return checks;
}

bool ActivitylookRed() {
    bool anyRed = false;
    for (const auto& [id, activity] : Activities()) {
        // A check without a type matches no activity here, so the one for the Hongjun box is
        // reached only through ActivityChecks.
        const auto* check = std::ranges::find(checks, activity->type, &ActivityCheck::type);
        if (check == std::end(checks)) continue;
        const bool counts = activity->type != dailyPurchaseType;
        // Apart from daily purchases, a state other than 0 skips the check: an activity set to 2
        // from outside is neither checked nor counted as red.
        if (activity->state == unchecked || !counts) activity->state = check->isRed(id) ? red : unchecked;
        anyRed |= counts && activity->state == red;
    }
    return anyRed;
}

void SetActivityMainRed() {
    const auto isRed = [](const auto& activity) { return activity->state == red; };
    Session()->RedStateDic.Set(RedEnum::Activity, std::ranges::any_of(Activities().Values(), isRed));
}

void SetActivityRed(const std::string& id, int typenum) {
    if (const auto activity = Activities().ValueOr(id)) activity->state = typenum;
}

void SetActivityLook(const std::string& id, bool type) {
    if (const auto activity = Activities().ValueOr(id)) activity->islook = type;
}

// A daily activity that the session does not hold is passed over.
void SetDailyBoonred(int boonnum, int type) {
    if (const auto boon = Session()->activityDailyInfo->DailyActivityInfodic.ValueOr(boonnum)) boon->state = type;
}

// Level and dungeon must both be reached, and reaching them exactly is enough. An id without a row
// counts as closed.
bool CheckDayliyBoonisOpen(int id) {
    const auto boon = ConfigActivityDaily::Find(id);
    const auto player = Session()->player;
    return boon && player->level >= boon->openLevel && player->CurDungeonID >= boon->openDungeon;
}

bool CheckOpenServerRed() {
    bool anyRed = false;
    // Days count from 1. The loop does not stop at the first red day, because SetOpenServerDatared
    // must run for the later ones too.
    for (int day = 1; day <= ConfigServerStart::Count(); ++day) anyRed |= SetOpenServerDatared(day).Contains(true);
    return anyRed;
}

// Relies on rows in rising order of `point`. With levels 1, 2 and 3 at 10, 20 and 30 points, 15
// and 20 both give 2, and 99 gives 3.
int GetAchieveLevel(int point) {
    int level = 0;
    for (const auto& row : ConfigAchieveCount::All()) {
        level = row->id;
        if (row->point >= point) break;
    }
    return level;
}

}  // namespace lantern::Database
