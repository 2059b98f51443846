/*
 * Checks the script queries that tell how far the player has come, from chapters and tasks to
 * shops, activities and titles. Tests set up config rows and session state in C++, then let
 * ExpectValues compare Lua expressions with written values, or ExpectScriptErrors match a failing
 * call with an error text. Within a test the state carries over from one expectation to the next,
 * so steps cannot be reordered freely.
 */
#include "config/rows/activity.h"
#include "config/rows/dungeon.h"
#include "config/rows/hero.h"
#include "config/rows/play.h"
#include "config/rows/player.h"
#include "config/rows/server_start.h"
#include "config/rows/shop.h"
#include "config/rows/task.h"
#include "model/activity.h"
#include "model/daily.h"
#include "model/shop.h"
#include "net/messages/task.pb.h"
#include "platform/device/clock.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

using ProgressQueries = QueryTest;

TEST_F(ProgressQueries, ShowTheChapterOfTheNextDungeon) {
    PutRows<ConfigChapter>({{.id = 3}, {.id = 4, .openLevel = 31}});
    for (int id = 1; id <= 4; ++id) PutRow(ConfigEliteChapter{.id = id});
    auto& player = *session->player;
    player.MaxChapterID = player.MaxEliteChapterID = 4;
    // 77 stands out from chapters 1 to 4, so getting it for dungeon 99 shows that the first query
    // fell back to CurChapterID; the other two give 4, the value of both maxima.
    player.CurChapterID = 77;
    session->IsEliteDugeon = 27;
    for (const auto& [dungeon, chapters] :
         {std::pair{5, "{1, 1, 1}"}, {6, "{2, 2, 2}"}, {7, "{1, 2, 1}"}, {16, "{2, 3, 2}"}, {99, "{77, 4, 4}"}}) {
        player.CurDungeonID = player.CurEliteDungeonID = dungeon;
        ExpectValues(
            {{"{Database.GetCurShowChapterID(), Database.GetCurShowEliteChapterID(), "
              "Database.GetCurShowChapterIDShowInfo()}",
              chapters}});
    }
    // Dungeon 99 is still current after the loop, yet with IsEliteDugeon at 0 the show-info query
    // gives 1 instead of 4.
    session->IsEliteDugeon = 0;
    state.Run("Database.SetDungeonFightTimes(101, 2)");
    ExpectValues({{"Database.GetCurShowChapterIDShowInfo()", "1"},
                  {"Database.GetDungeonInfo()[101].num", "3"},
                  {"{Database.CheckHaveDungeonInfo(101), Database.CheckHaveEliteDungeonInfo(101)}", "{true, false}"}});
    // Dungeon 101 has normal info but no elite info, and the elite setter raises instead of adding
    // an entry.
    ExpectScriptErrors({{"Database.SetEliteDungeonFightTimes(101, 1)", "not in the dictionary"}});
}

TEST_F(ProgressQueries, OpenAPlayOnItsWeekdaysFromItsLevel) {
    // weekOpen starts on Monday. The clock begins at Wednesday noon, so index 2 opens play 1. Play
    // 3 is open all week but wants level 31, and stays shut for a player whose level 30 just meets
    // play 1.
    PutRows<ConfigPlay>({{.id = 1, .weekOpen = {0, 0, 1, 0, 0, 0, 0}, .level = 30},
                         {.id = 2, .weekOpen = {0, 0, 0, 0, 0, 0, 1}},
                         {.id = 3, .weekOpen = List<int>::Filled(7, 1), .level = 31}});
    const char* open = "{Database.GetPlayisOpen(1), Database.GetPlayisOpen(2), Database.GetPlayisOpen(3)}";
    ExpectValues({{open, "{true, false, false}"}});
    // 84 hours after Wednesday noon is the first instant of Sunday, which tests the day boundary
    // as well.
    Clock::Instance().SetNow(world::now + (3 * 24 + 12) * 3'600'000);  // Sunday, 00:00
    ExpectValues({{open, "{false, true, false}"}});
}

TEST_F(ProgressQueries, OrderTasksAndGroupAchievements) {
    // Each entry is tid, state, type. Type 1 comes back with state 1 first (5, 7), then state 0
    // (9), then the tasks in states 3 and 2 (1, 3). 7 is added before 5, so equal states are
    // ordered by tid and not by insertion.
    for (const auto [tid, taskState, type] :
         {std::array{9, 0, 1}, {7, 1, 1}, {3, 2, 1}, {5, 1, 1}, {8, 0, 0}, {1, 3, 1}}) {
        session->allTaskInfo->normalTaskInfo.Set(
            tid,
            Hold(TaskInfo{.tid = tid, .state = taskState, .configTask = PutRow(ConfigTask{.id = tid, .type = type})}));
    }
    PutRows<ConfigAchieveTask>({{.id = 1, .tid = 1, .type = 1},
                                {.id = 2, .tid = 1, .type = 1},
                                {.id = 3, .tid = 2, .type = 1},
                                {.id = 4, .tid = 1, .type = 1},
                                {.id = 5, .tid = 3, .type = 2}});
    for (int cfg : {3, 5, 2}) session->achieve.Add(Hold(AchieveTask{.cfg = cfg}));
    ExpectValues({{"each(Database.GetSecondTaskInfo(), 'tid')", "{5, 7, 9, 1, 3}"},
                  {"each(Database.GetFirstTaskInfo(), 'tid')", "{8}"},
                  {"each(Database.GetAchieve(1), 'cfg')", "{2, 3}"},
                  {"Database.GetTempStoreAchieve(1)", "{1, 3, 4}"},
                  {"{Database.GetMaxIdInAchieve(1), Database.GetMaxIdInAchieve(9)}", "{4, -1}"}});
    // Rows 1 and 2 share tid 1, and achievement 2 is already held. A second one with that tid
    // collides, and the query raises.
    session->achieve.Add(Hold(AchieveTask{.cfg = 1}));
    ExpectScriptErrors({{"Database.GetAchieve(1)", "already"}});
}

TEST_F(ProgressQueries, FindShopItemsPricesAndCards) {
    session->shopinfo->items.Set(1, Hold(ShopItem{.index = 1, .ware = 10}));
    // Both shops use index 1, so the ware tells them apart: shop 90 reads the hidden one, shop 3
    // the ordinary one.
    session->hideshopinfo->items.Set(1, Hold(ShopItem{.index = 1, .ware = 20}));
    // A count takes the last row whose buyNum does not exceed it: 7 falls to row 5 and costs 50,
    // 12 to row 10 and costs 100. Count 0 is below every row, giving cost 0 and no row.
    for (int buyNum : {1, 5, 10})
        PutRow(ConfigIncPrice{.id = buyNum, .group = 1, .price = 10 * buyNum, .buyNum = buyNum});
    // The second call overwrites the first, leaving one card with stat 2.
    state.Run("Database.Setpaycardnum(8, 1) Database.Setpaycardnum(8, 2)");
    ExpectValues(
        {{"{Database.GetShopItem(1).ware, Database.GetShopItem(3, 1).ware, Database.GetShopItem(90, 1).ware}",
          "{10, 10, 20}"},
         {"Database.GetShopItemById(20)", "nil"},
         {"Database.GetHideShopItemById(20).index", "1"},
         {"{Database.GetCoinCost(1, 0), Database.GetCoinCost(1, 5), Database.GetCoinCost(1, 7), "
          "Database.GetCoinCost(1, 12)}",
          "{0, 50, 50, 100}"},
         {"{Database.GetIncPrice(1, 4).id, Database.GetIncPrice(1, 11).id, Database.GetIncPrice(1, 0)}", "{1, 10}"},
         {"Database.GetCoinCost(1)", "10"},
         {"{#Database.GetallPayCard(), Database.GetPayCard(8)}", "{1, {card = 8, stat = 2}}"}});
    ExpectScriptErrors({{"Database.GetShopItem(2)", "not in the dictionary"},
                        {"Database.GetCoinCost(2, 1)", "ConfigIncPrice has no group 2"}});
}

TEST_F(ProgressQueries, ListActivitiesAndDropASpentGrowthFund) {
    // The copy is a handle on the same entries, so what is set through it reaches the queries.
    auto daily = session->activityDailyInfo->DailyActivityInfodic;
    for (const auto [aid, sort, activityState] : {std::array{1, 4, 0}, {2, 9, 1}, {3, 9, 0}, {5, 1, 0}}) {
        // The info value exceeds 32 bits; the query returns its low half, 3.
        daily.Set(aid,
                  Hold(ActivityDailyParam{.aid = aid, .sort = sort, .state = activityState, .info = {0x1'0000'0003}}));
    }
    PutRows<ConfigGrowUp>({{.id = 1}, {.id = 2}});
    const char* ids = "each(Database.GetAllActivityDailyParam(), 'aid')";
    ExpectValues({{ids, "{3, 2, 5, 1}"}, {"Database.GetActivityDailyParam(5)", "{3}"}});
    // Against growth rows 1 and 2 an info of 3 counts as spent, so activity 5 drops out. Adding
    // row 3 below brings it back.
    session->player->attrs[PlayerAttrEnum::GROW_UP] = 1;
    ExpectValues({{ids, "{3, 2, 1}"}});
    PutRow(ConfigGrowUp{.id = 3});
    ExpectValues({{ids, "{3, 2, 5, 1}"}});
    session->activityDailyInfo->DailyActivityInfodic.At(5)->info.Clear();  // as right after the list has come
    ExpectValues({{ids, "{3, 2, 5, 1}"}});

    // Activities are listed by rising priority, and the lookup wants the whole key: '2' alone
    // finds nothing.
    session->activityinfo->allActivityInfodic = {{"1_1", Hold(ActivityInfo{.aid = 1, .priority = 2})},
                                                 {"2_1", Hold(ActivityInfo{.aid = 2, .priority = 1})}};
    ExpectValues({{"each(Database.GetallActivity(), 'aid')", "{2, 1}"},
                  {"{Database.GetActivityInfoByid('2_1').aid, Database.GetActivityInfoByid('2')}", "{2}"}});
}

TEST_F(ProgressQueries, TellTheAvatarByFollowerThenFashionThenLead) {
    PutRow(ConfigFashion{.id = 3, .model = 77});
    const char* avatar = "Database.GetHeroFashionID()";
    session->player->follow = 20104;
    session->player->attrs[PlayerAttrEnum::FASHION] = 3;
    ExpectValues({{avatar, "20104"}});
    session->player->follow = 0;
    ExpectValues({{avatar, "77"}});
    // No fashion row 4 was put, so the query goes on to its last choice.
    session->player->attrs[PlayerAttrEnum::FASHION] = 4;
    ExpectValues({{avatar, "1"}});
}

TEST_F(ProgressQueries, TellTheClaimedRewardsOrThoseOfARankingByTheArguments) {
    PutRows<ConfigStartRankReward>({{.id = 1, .type = 2}, {.id = 2, .type = 3}});
    session->reward = {4, 5};
    ExpectValues({{"Database.GetReward()", "{4, 5}"}, {"each(Database.GetReward(3), 'id')", "{2}"}});
}

TEST_F(ProgressQueries, TellMissingTitlesAndWhenThePoolsAreFull) {
    for (int id = 1; id <= 4; ++id) PutRow(ConfigTitle{.id = id, .type = id <= 2 ? 1 : 2});
    session->TittleForever = {1, 3};
    // Type 2 is compared with the limited titles only: 3 is still missing there although
    // TittleForever holds it.
    session->TittleLimit = {FromText<protobuf::PBTitleLimit>("tid: 4")};
    // 70 points are missing. The first is due now and the other 69 follow at 1000 ms each, hence
    // 69000.
    session->pointinfos.Set(0, Hold(PointInfo{.nextTime = world::now, .interval = 1000}));
    ExpectScriptErrors({{"Database.GetAllVIMTIME()", "not in the dictionary"}});
    session->pointinfos.Set(1, Hold(PointInfo{.interval = 1000}));
    ExpectValues({{"{Database.GetNoForever(), Database.GetNoLimit()}", "{{2}, {3}}"},
                  {"Database.GetAllVITTIME() - 1709697600000", "69000"},  // 60 of 130
                  {"Database.GetAllVIMTIME()", "0"}});
}

}  // namespace
}  // namespace lantern
