/*
 * Answers questions about the session's daily and timed activities, as sorted lists, single
 * records or yes and no. Daily activities are found by `aid` alone, timed ones by a key made of
 * `aid` and plan. Look-ups through At expect the entry to be there.
 */
#include "data/activities.h"

#include <algorithm>

#include "base/search.h"
#include "base/sort.h"
#include "config/rows/activity.h"
#include "data/orders.h"
#include "data/session.h"
#include "net/messages/common.pb.h"

namespace lantern::Database {
namespace {

constexpr int maxGrowthRewards = 20;

/// The first value of the fund's `info` has a bit for each reward claimed. It comes one answer later than the fund.
bool IsGrowthFundSpent(const ActivityDailyParam& fund) {
    // A fund whose `info` has not arrived counts as unspent, which also keeps `info[0]` below from
    // reading an empty list.
    if (fund.info.empty() || Session()->player->attrs[PlayerAttrEnum::GROW_UP] != 1) return false;
    // Five rewards give (1 << 5) - 1 = 31, so bits 0 to 4 must be set. The cap of 20 keeps the
    // shift within an int.
    const int allRewards = (1 << std::min(ConfigGrowUp::Count(), maxGrowthRewards)) - 1;
    return (fund.info[0] & allRewards) == allRewards;
}

}  // namespace

HeldList<ActivityDailyParam> GetAllActivityDailyParam() {
    auto activities = Session()->activityDailyInfo->DailyActivityInfodic.Values().Where([](const auto& activity) {
        return activity->aid != ActivityDaily::GrowUpMoney || !IsGrowthFundSpent(*activity);
    });
    SortBy(activities, [](const auto& activity) {
        // False sorts before true, so the sign-up, for which the first field is false, leads
        // whatever its state.
        return std::tuple(activity->aid != ActivityDaily::Signin, Descending(activity->state), activity->sort);
    });
    return activities;
}

List<int> GetActivityDailyParam(int aid) {
    return Mapped(Session()->activityDailyInfo->DailyActivityInfodic.At(aid)->info,
                  [](int64_t value) { return static_cast<int>(value); });
}

HeldList<ActivityInfo> GetallActivity() {
    return InDisplayOrder(Session()->activityinfo->allActivityInfodic.Values());
}

// For example, `aid` 12 with plan 3 gives "12_3".
std::string ActivityKey(int aid, int plan) {
    return fmt::format("{}_{}", aid, plan);
}

Held<ActivityInfo> RunningActivity(int aid, int plan) {
    return Session()->activityinfo->allActivityInfodic.At(ActivityKey(aid, plan));
}

bool CheckBuyBack() {
    return std::ranges::any_of(Session()->buybackinfos, [](const auto& entry) { return entry->value() > 0; });
}

Held<protobuf::IntIntEntry> GetServerStartshopinfo(int shopid) {
    return FirstWhere(Session()->ServerStartHomeinfo->shop, [&](const auto& entry) { return entry->key() == shopid; });
}

}  // namespace lantern::Database
