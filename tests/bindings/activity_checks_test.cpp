/*
 * Checks the activity queries that scripts call on Database, mainly whether an activity should
 * show its red mark. Tests store one activity under "1_1" in the session, run Lua expressions
 * against it and compare the printed values. The key "9_9" is never stored and stands for an
 * activity that is not running. Some queries also write to the session, so the order of calls
 * within a test matters.
 */
#include "base/search.h"
#include "config/rows/activity.h"
#include "config/rows/server_start.h"
#include "config/rows/task.h"
#include "model/activity.h"
#include "model/red_enum.h"
#include "model/vip.h"
#include "net/messages/activity.pb.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

// Supplies the activity and the texts to fill it with. Items and offers are given as protobuf
// text, where an empty string is a message with default values.
class ActivityChecks : public QueryTest {
protected:
    /// Runs one activity, "1_1", which the player has looked at.
    Held<ActivityInfo> Run(ActivityInfo activity) {
        // An activity not looked at can light a mark by itself, so this is set to let the rule
        // under test decide alone. Running another one replaces the last, and the returned handle
        // lets a test alter the stored record.
        activity.islook = true;
        return session->activityinfo->allActivityInfodic.Set("1_1", Hold(activity));
    }
    static ActivityInfo Achieving(const List<std::string>& items) {
        return {.achieve = Mapped(items, FromText<protobuf::PBAchieveItem>)};
    }
    static ActivityInfo Offering(const List<std::string>& offers) {
        return {.exchange = Mapped(offers, FromText<protobuf::PBExchangeItem>)};
    }
};

// Gives each check a state that just lights it and one that just fails to: complete 3 lights with
// receive 2 but not with 3, and complete 4 reaches limit 4 while 3 does not. Offers clear when
// they have no costs, when receive has reached buy, or when a cost names an item not held, even
// for an amount of 0. An offer without buy has no limit. The value 2^32 + 4 must light as its low
// half, 4, would.
TEST_F(ActivityChecks, EachRuleLightsAndClears) {
    PutGlobals({{40101, 5}, {40102, 1}, {40001, 3}, {40002, world::herb}});
    PutItem(11708, 1);
    for (const auto& [check, lit, cleared] : {
             std::tuple{"GetTotalPay", Achieving({"", "complete: 1"}), Achieving({"complete: 1 receive: 1"})},
             {"GetEverydaySinglePay", Achieving({"complete: 3 receive: 2"}), Achieving({"complete: 3 receive: 3"})},
             {"IsCanActivityGOD", Achieving({"complete: 4 limit: 4"}), Achieving({"complete: 3 limit: 4"})},
             {"CheckSuSuRed", Achieving({"complete: 1"}), Achieving({"complete: 2"})},
             {"IsCanExchange", Offering({"receive: 9 costs {key: 10001 value: 5}"}),
              Offering({"", "buy: 3 receive: 3 costs {key: 10001 value: 1}",
                        "costs {key: 10001 value: 1} costs {key: 10002 value: 0}"})},
             {"CheckHongjunBoxRed", {.value = (1LL << 32) + 4}, {.value = 5}},
             {"CheckMoheRed", {.value = 2}, {.value = 3}},
         }) {
        // Doubled braces come out as single ones, so both keys are asked in one Lua table; the
        // unknown key must give false in either state.
        const std::string call = fmt::format("{{Database.{0}('1_1'), Database.{0}('9_9')}}", check);
        Run(lit);
        ExpectValues({{call, "{true, false}"}});
        Run(cleared);
        ExpectValues({{call, "{false, false}"}});
    }
}

// The activity has no achievements, so any light comes from its not having been looked at. The
// first check lights in month 2 only, the second up to month 3, the third in all three months.
// Setting the look of an unknown key must pass quietly.
TEST_F(ActivityChecks, AFirstLookIsDueOnlyInTheEarlyMonths) {
    Run({});
    state.Run("Database.SetActivityLook('1_1', false) Database.SetActivityLook('9_9', false)");
    for (const auto& [month, expected] :
         {std::pair{2, "{true, true, true}"}, {3, "{false, true, true}"}, {4, "{false, false, true}"}}) {
        session->VipInfo->month = month;
        ExpectValues(
            {{"{Database.CheckBuyMonthCard('1_1'), Database.CheckSuSuRed('1_1'), Database.GetPayDouble('1_1')}",
              expected}});
    }
}

// Here the query changes what it reads: an activity of type 6 in state 0 is moved to 1 and
// reported, while state 2 is left alone. Type 28 goes from 2 to 1 without being reported.
TEST_F(ActivityChecks, RedStaysUntilCleared) {
    for (const auto& [type, before, after, anyRed] : {std::tuple{6, 0, 1, "true"},
                                                      {6, 2, 2, "false"},
                                                      {14, 1, 1, "true"},
                                                      {15, 0, 1, "true"},
                                                      {12, 1, 1, "false"},
                                                      {28, 2, 1, "false"}}) {
        const auto activity = Run({.type = type, .state = before});
        activity->islook = false;
        ExpectValues({{"Database.ActivitylookRed()", anyRed}});
        EXPECT_EQ(activity->state, after) << type;
    }
    // Relies on the last case of the loop, whose state is now 1. That lights the main mark, and
    // setting the state to 0 clears it.
    state.Run("Database.SetActivityMainRed()");
    EXPECT_TRUE(session->RedStateDic.At(RedEnum::Activity));
    state.Run("Database.SetActivityRed('1_1', 0) Database.SetActivityMainRed()");
    EXPECT_FALSE(session->RedStateDic.At(RedEnum::Activity));
}

// Without task records or achievement rows the answers are false and 0. One task in state 1 then
// lights the check, and tabReds gets two entries although one group alone has such a task. Levels
// start exactly at their points, so 10 gives level 1, and 99 stays at the last level, 2.
TEST_F(ActivityChecks, OpenServerDaysAndAchievementLevels) {
    PutRows<ConfigServerStart>({{.id = 1, .pages = {{"a", 1}}}, {.id = 2, .pages = {{"b", 2}}}});
    PutRows<ConfigServerStartTask>({{.id = 11, .group = 1}, {.id = 21, .group = 2}});
    ExpectValues({{"Database.CheckOpenServerRed()", "false"}, {"Database.GetAchieveLevel(5)", "0"}});

    session->ServerStartHomeinfo->infosdic.Set(11, Hold(TaskInfo{.tid = 11, .state = 1}));
    PutRows<ConfigAchieveCount>({{.id = 1, .point = 10}, {.id = 2, .point = 20}});
    ExpectValues({{"Database.CheckOpenServerRed()", "true"},
                  {"Database.game.ServerStartHomeinfo.tabReds.Count", "2"},
                  {"{Database.GetAchieveLevel(10), Database.GetAchieveLevel(99)}", "{1, 2}"},
                  {"Database.GetRareHeroState()", "nil"},
                  {"Database.CheckDayliyBoonisOpen(1)", "false"}});
}

}  // namespace
}  // namespace lantern
