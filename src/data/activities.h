#pragma once

// The lists of the daily and the timed activities.

#include "model/activity.h"
#include "model/daily.h"

/// The `aid` of each daily activity.
namespace lantern::ActivityDaily {

enum : int { Signin = 3, EatChicken, GrowUpMoney, PayVipHero, Buyback, InviteFriend, LevelAward, Worship };

}  // namespace lantern::ActivityDaily

namespace lantern::Database {

/// The sign-up first, then by falling state and by `sort`. The growth fund leaves once it has paid out everything.
HeldList<ActivityDailyParam> GetAllActivityDailyParam();
/// The activity's `info`, each value cut to its low 32 bits.
List<int> GetActivityDailyParam(int aid);

/// The timed activities, by priority.
HeldList<ActivityInfo> GetallActivity();

/// Its key in `ActivityHome::allActivityInfodic`.
std::string ActivityKey(int aid, int plan);
/// Throws for one that the server has not listed.
Held<ActivityInfo> RunningActivity(int aid, int plan);
/// Whether something missed can still be bought back.
bool CheckBuyBack();
/// What the open-server event says of this shop, or null.
Held<protobuf::IntIntEntry> GetServerStartshopinfo(int shopid);

}  // namespace lantern::Database
