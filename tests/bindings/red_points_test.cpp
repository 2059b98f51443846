/*
 * Checks which red points are lit for a given state of the game. Tests open features, shape the
 * session and config rows, and then either call a single check from Lua or refresh the whole store
 * and compare the lit keys. Features start closed, so a test opens the ones it needs and other
 * points stay out of its expected list. Many tests move one value across its limit and refresh
 * again, relying on what earlier steps left behind.
 */
#include "data/red_points.h"
#include "config/rows/dungeon.h"
#include "config/rows/guild.h"
#include "config/rows/hero_growth.h"
#include "config/rows/manor.h"
#include "config/rows/pet.h"
#include "config/rows/ranking.h"
#include "config/rows/server_start.h"
#include "config/rows/spell.h"
#include "config/rows/task.h"
#include "config/rows/vip.h"
#include "model/activity.h"
#include "model/dungeon.h"
#include "model/guild.h"
#include "model/hero_info.h"
#include "model/manor.h"
#include "model/spell.h"
#include "model/vip.h"
#include "net/messages/box.pb.h"
#include "net/messages/chat.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/manor.pb.h"
#include "net/messages/task.pb.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fixture that starts with no point lit by the team and offers a refresh that returns the lit
// keys.
class RedPoints : public QueryTest {
protected:
    RedPoints() {
        PutGlobals({{7011, 6}, {7006, 4}, {7007, 8}});
        // A hero in the first team can light points by itself, as the role book test shows, so
        // tests add the positions they want.
        session->teamListInfo[0]->list.Clear();
    }

    /// The keys that are lit after a refresh.
    List<int> Refreshed() {
        // The refresh must come first, since GetRedbool only reads what is stored. The result
        // keeps the order of the store's keys, which ElementsAre compares too.
        state.Run("Database.RefreshRedStateDic()");
        return session->RedStateDic.Keys().Where(Database::GetRedbool);
    }
};

TEST_F(RedPoints, AreSetByScriptsWithinTheStore) {
    // Key 99 is the last that the store takes; setting 100 is ignored without an error.
    state.Run("Database.SetRedbool(99, true) Database.SetRedbool(100, true) Database.SetRedbool(9, true)");
    ExpectValues({{"{Database.GetRedbool(99), Database.GetRedbool(100)}", "{true, false}"}});
    // Of the closed features, only titles, achievements and pets are put out.
    for (int key : {3, 4, 5, 15, 16, 22}) Database::SetRedbool(key, true);
    EXPECT_THAT(Refreshed(), ElementsAre(3, 4, 5, 9, RedEnum::GRID, 99));
}

TEST_F(RedPoints, TeamWithAnEmptyPosition) {
    session->teamListInfo[0]->list.Add(FromText<protobuf::PBPositionInfo>("hid: 0"));
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::TeamInfoUI));
    // Only the current team counts: the empty position stays in team 0, but the point goes out
    // once team 1 is chosen.
    session->CurrentTeamIndex = 1;
    EXPECT_THAT(Refreshed(), IsEmpty());
}

TEST_F(RedPoints, CardDrawForTheDearTicketOrAFreeDraw) {
    Open(Feature::cardDraw);
    Open(Feature::freeDraw);
    // The herb makes the first entry of the table true, yet OPEN_BOX stays dark: that ticket alone
    // is not enough to light it.
    PutGlobals({{6007, world::herb}, {6009, 10002}});
    ExpectValues({{"Database.GetCardRedPointTable()", "{true, false, false}"}});
    EXPECT_THAT(Refreshed(), IsEmpty());

    const auto box = FromText<protobuf::PBBoxInfo>(fmt::format("freetime: {}", world::now));
    session->boxes = {nullptr, nullptr, box};
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::OPEN_BOX));
    // The box in the session is this same object, so the change takes effect there. A free time
    // equal to now counts as due, one millisecond later does not.
    box->set_freetime(world::now + 1);
    EXPECT_THAT(Refreshed(), IsEmpty());
    PutItem(10002, 1);
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::OPEN_BOX));
}

TEST_F(RedPoints, SpellsToPlaceOrToRaise) {
    Open(Feature::spells);
    EXPECT_THAT(Refreshed(), IsEmpty());
    for (int id = 2; id <= 5; ++id) session->SpellListInfo.Set(id, Hold(SpellInfo{.id = id, .attrs = {1}}));
    // The 0 is a free place while spells 4 and 5 are still unplaced, which lights the point. With
    // four places filled it goes out, although spell 5 remains.
    state.Run("Database.SetSpells({1, 2, 3, 0})");
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::FaZhenUI, RedEnum::GRID));
    // Scripts may pass fractions; 4.5 still fills the place.
    state.Run("Database.SetSpells({1, 2, 3, 4.5})");
    EXPECT_THAT(Refreshed(), IsEmpty());
    PutRow(ConfigSpellLvLimit{.id = 30, .pLevel = 30, .grade = {3}});
    ExpectPrice("Database.FaZhenRedPoint() and Database.IsSpellUp(1)", Currency::spellPoints, 15);
    // A spell without a level must give false instead of raising on the empty list.
    session->SpellListInfo.At(1)->attrs.Clear();  // as from a message that gave no level
    ExpectValues({{"Database.FaZhenRedPoint()", "false"}});
}

TEST_F(RedPoints, TitlesAndVipStayLitOnceSet) {
    Open(Feature::titles);
    Open(Feature::vip);
    EXPECT_THAT(Refreshed(), IsEmpty());
    session->ShowTitleRed.Add(70001);
    session->IsJudgeVipRed = true;
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::VipTab, RedEnum::TITLE, RedEnum::GRID));
    // Taking the causes away does not put these points out: a refresh only ever lights them while
    // their features are open.
    session->ShowTitleRed.Clear();
    session->IsJudgeVipRed = false;
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::VipTab, RedEnum::TITLE, RedEnum::GRID));
}

TEST_F(RedPoints, GuildSignInApplicationsWelfareAndSkills) {
    Open(Feature::guild);
    EXPECT_THAT(Refreshed(), IsEmpty());
    // Being in a guild without having signed in lights the point; signing in puts it out.
    session->player->guiId = 1;
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::GUILD));
    auto& guild = *session->myguildInfo;
    guild.sign = 1;
    EXPECT_THAT(Refreshed(), IsEmpty());

    // Both welfare limits are met exactly, by the 100 in attrs and by todaylive 10. The point
    // stays lit until the 1 in datas marks the welfare as taken.
    PutGlobals({{20007, 100}, {20008, 10}});
    guild.info = Hold(GuildInfo{.attrs = {0, 0, 0, 100}, .builds = {0, 0, 2}});
    guild.datas = {0, 0};
    guild.todaylive = 10;
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::GUILD));
    guild.datas.Edit()[1] = 1;
    EXPECT_THAT(Refreshed(), IsEmpty());
    guild.applies.Edit().Add(NewMessage<protobuf::PBGApply>());
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::GUILD));

    PutRow(ConfigGuildOffice{.id = 1});
    PutRow(ConfigGuildBuilding{});
    guild.guildMember.Edit().Set(world::playerId, Hold(GuildMember{.job = 1}));
    // The skill asks for building level 2, the value given in builds above, which leaves the 40
    // coins as the deciding condition.
    PutRow(ConfigGuildSkill{.id = 1, .type = 1, .skillLevel = 1, .buildLevel = 2, .needMoney = 40});
    ExpectPrice("Database.GuildSkillRedPoint(1)", Currency::guildCoins, 40);
}

TEST_F(RedPoints, FarmWishFromTheLastSecondOn) {
    Open(Feature::farm);
    Open(Feature::farmWish);
    EXPECT_THAT(Refreshed(), IsEmpty());
    PutRow(ConfigManorWish{.id = 1, .harvestNum = 5});
    auto& farm = *session->manorinfo[0];
    // The time left is counted in whole seconds: 1000 ms is still one second, 999 ms is none, so
    // the harvest is ready a little early.
    farm.wish = FromText<protobuf::PBManorWish>(fmt::format("level: 1 exp: 5 nextHarvest: {}", world::now + 1000));
    EXPECT_THAT(Refreshed(), IsEmpty());
    farm.wish->set_nextharvest(world::now + 999);
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::MANOR));
    // The harvest also needs its full exp: 4 of 5 keeps the point dark even though the time has
    // come.
    farm.wish->set_exp(4);
    EXPECT_THAT(Refreshed(), IsEmpty());
    // An iswish of 0 lights the point by itself, whatever the harvest lacks.
    farm.iswish = 0;
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::MANOR));
}

TEST_F(RedPoints, ConstellationUntilItsLastStage) {
    Open(Feature::constellation);
    PutRow(ConfigConstellation{.id = 1, .starLimit = 30});
    // Only the row of stage 1 carries costs, 3 of the constellation currency and 2 hero coins.
    // Both must be at hand, so the coins are set first and the other amount is varied.
    PutRows<ConfigConsStage>({{.id = 0, .group = 1},
                              {.id = 1, .group = 1, .stage = 1, .costNum = 3, .cHeroCoin = 2},
                              {.id = 2, .group = 1, .stage = 2}});
    session->constellation->set_level(1);
    SetMoney(Currency::heroCoins, 2);
    ExpectPrice("Database.CheckConstellationUp()", Currency::constellation, 3);
    // This relies on ExpectPrice leaving enough of the currency behind.
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::MainConstellationBtn, RedEnum::GRID));
    // No row follows stage 2, so there is nothing left to raise whatever the player owns.
    session->constellation->set_stage(2);
    EXPECT_THAT(Refreshed(), IsEmpty());
}

TEST_F(RedPoints, AchievementsByTypeAndPoints) {
    Open(Feature::achievements);
    PutRows<ConfigAchieveTask>({{.id = 1, .type = 1, .param = {10}},
                                {.id = 2, .type = 2, .finish = 28, .param = {0, 50}},
                                {.id = 4, .type = 4, .param = {7, 8, 0}}});
    PutRows<ConfigAchieveCount>({{.id = 1, .point = 10}, {.id = 2, .point = 20}});
    // Replaces the held achievements, so that each set is judged alone. The fields are the row,
    // the state and the progress reached.
    const auto achieved = [&](std::initializer_list<AchieveTask> tasks) {
        session->achieve.Clear();
        for (const auto& task : tasks) session->achieve.Add(Hold(task));
    };
    // The result has one entry for each type from 1 to 4 and a fifth for the points. Type 4 is
    // done with 7 and 8, as the 0 at the end of its row asks for nothing.
    achieved({{1, 0, {10}}, {2, 0, {0, 50}}, {4, 0, {7, 8}}});
    ExpectValues({{"Database.GetAchieveRedPoint()", "{true, true, false, true, false}"}});
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::Achievered, RedEnum::GRID));
    // Every entry fails for one reason: 9 is below 10, state 1 is already claimed, a second value
    // is missing, or 51 is over 50. In the row with finish 28 the lower number is the better one.
    achieved({{1, 0, {9}}, {1, 1, {10}}, {2, 0, {0}}, {2, 0, {0, 51}}, {4, 0, {7}}, {4, 1, {7, 8}}});
    EXPECT_THAT(Refreshed(), IsEmpty());
    EXPECT_FALSE(session->IsJudgeAchieveRed);

    // 20 points reach level 2, whose reward is not in the list of claimed ones, so the fifth entry
    // lights up.
    session->point = 20;
    session->reward = {1};
    ExpectValues({{"{Database.GetPointLevel(), Database.game.pointLevel}", "{2, 2}"},
                  {"Database.GetAchieveRedPoint()", "{false, false, false, false, true}"}});
}

TEST_F(RedPoints, PetsThatAreCarriedAndCanLevel) {
    Open(Feature::pets);
    PutRow(ConfigPetQuality{.id = 1});
    PutRow(ConfigPetLevelUp{.level = 5, .exp = {109}});
    PutGlobals({{52003, 10}});
    EXPECT_THAT(Refreshed(), IsEmpty());
    // The price equals global 52003. With both that global and the currency at 0 further down, pet
    // 60001 can still level, while an unknown pet gives false.
    ExpectPrice("Database.CheckPetPackRed()", Currency::petExp, 10);
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::GRID, RedEnum::PET));
    SetMoney(Currency::petExp, 0);
    PutGlobals({{52003, 0}});
    ExpectValues({{"{Database.CheckPetCanLevelup(60001), Database.CheckPetCanLevelup(1)}", "{true, false}"}});
}

TEST_F(RedPoints, FriendGiftsOnlyWithinTheDailyLimit) {
    Open(Feature::friends);
    session->IsJudgeFriendRed = true;
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::FRIEND));
    session->giftFriendDic.Set(1, NewMessage<protobuf::PBFriendInfo>());
    ExpectValues({{"Database.CheckFriendUIRedState()", "true"}});
    // At 10 the daily limit is reached and the waiting gift no longer counts. A friend request
    // lights the point regardless of the limit.
    session->localFriendListInfo->data = 10;
    EXPECT_THAT(Refreshed(), IsEmpty());
    session->applyOtherFriendDic.Set(1, NewMessage<protobuf::PBFriendInfo>());
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::FRIEND));
    ExpectValues({{"Database.CheckLocalFriendAddRedState()", "false"}});
}

TEST_F(RedPoints, RoleBookForStarsOfTheTeamOrAnAward) {
    Open(Feature::roleBook);
    Open(Feature::heroStars);
    ExpectValues({{"Database.CheckRoleBookUIRedState()", "false"}});
    // Hero 20001 can gain a star, and because it stands in the team both points light up. Clearing
    // the team afterwards keeps it out of the award checks.
    session->teamListInfo[0]->list.Add(FromText<protobuf::PBPositionInfo>("hid: 20001"));
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::RoleBookUI, RedEnum::TeamInfoUI));
    session->teamListInfo[0]->list.Clear();

    PutRows<ConfigScoreReward>({{.id = 1, .score = 0}, {.id = 2, .score = 50}});
    session->nextScoreAwardID = 2;
    EXPECT_THAT(Refreshed(), IsEmpty());
    ExpectValues({{"Database.GetRoleBookUINextScore()", "50"}});
    // Listed awards light the role book and turn the next score from 50 to 0.
    session->getAwardIDList = List<int>{1, 2};
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::RoleBookUI));
    ExpectValues({{"Database.GetRoleBookUINextScore()", "0"}});
    // Without any heroes the point goes out although both awards are still listed.
    bag->heroInfoDic.Clear();
    EXPECT_THAT(Refreshed(), IsEmpty());
}

TEST_F(RedPoints, DungeonStarBoxes) {
    EXPECT_THAT(Refreshed(), IsEmpty());
    session->dungeonInfo->DungeonInfoDic.Set(103, Hold(DungeonInfo{.star = 1}));
    EXPECT_THAT(Refreshed(), ElementsAre(RedEnum::DungeonUI));
    session->dungeonInfo->DungeonInfoDic.At(103)->star = 9;
    // Claimed boxes are written as chapter and box, with boxes counted from 0. Once "1-0" is
    // listed, even 9 stars in dungeon 103 light nothing.
    session->dungeonInfo->starRewardList.Add("1-0");
    EXPECT_THAT(Refreshed(), IsEmpty());

    PutRow(ConfigEliteChapter{.id = 2, .dun = {1, 2}});
    auto& elite = *session->eliteDungeonInfo;
    // 8 stars reach both boxes of elite chapter 2, so with "2-0" claimed the second one still
    // lights the point until "2-1" is added.
    elite.DungeonInfoDic.Set(2, Hold(DungeonInfo{.star = 8}));
    elite.starRewardList = {"2-0"};
    ExpectValues({{"{Database.CheckEliteDungeonUIRedState(), Database.CheckBoxOpenEliteNew(2, 0)}", "{true, false}"}});
    elite.starRewardList.Add("2-1");
    ExpectValues({{"Database.CheckEliteDungeonUIRedState()", "false"}});
}

TEST_F(RedPoints, OpenServerPagesEvenWhenTheServerListsNoTasks) {
    PutRow(ConfigServerStart{.id = 1, .pages = {{"a", 0}, {"b", 1}, {"c", 2}, {"shop", 3}}});
    for (int id = 1; id <= 3; ++id) PutRow(ConfigServerStartTask{.id = id, .group = id});
    ExpectValues({{"Database.SetOpenServerDatared(1)", "{false, false, false, false, false}"}});
    auto tasks = session->ServerStartHomeinfo->infosdic;
    tasks.Set(1, Hold(TaskInfo{.state = 2}));
    // Task 3 is claimable but belongs to the shop page, and task 1 is in state 2, so the overall
    // entry at 0 stays false.
    tasks.Set(3, Hold(TaskInfo{.state = 1}));
    ExpectValues({{"Database.CheckOpenServerRed(1)[0]", "false"}});
    tasks.Set(2, Hold(TaskInfo{.state = 1}));
    // Get returns what Set stored, so Set has to run again after the change. Task 2 belongs to
    // page c, which lights entry 3 and the overall entry 0.
    state.Run("Database.SetOpenServerDatared(1)");
    ExpectValues({{"Database.GetOpenServerDatared(1)", "{true, false, false, true, false}"}});
    ExpectScriptErrors({{"Database.CheckOpenServerRed(2)", "ConfigServerStart"}});
}

TEST_F(RedPoints, VipTasksAndScoreRewards) {
    for (int id = 1; id <= 4; ++id) PutRow(ConfigVip{.id = id, .level = id - 1, .scoreId = 1});
    // Only the lowest unclaimed bit is judged. 0b011111 leaves the sixth reward, which 10 points
    // reach. 0b010111 leaves the fourth, which needs 99, so the result is false although the sixth
    // is open too.
    PutRow(ConfigVipScore{.id = 1, .reward = {{.z = 10}, {.z = 10}, {.z = 10}, {.z = 99}, {.z = 10}, {.z = 10}}});
    PutRow(ConfigVipTask{.id = 1, .param = 3});
    struct Case {
        int vip, task, claimed, score;
        bool red;
    };
    for (const auto& [vip, task, claimed, score, red] : {Case{1, 0, 0, 10, true},
                                                         {1, 2, 0, 9, false},
                                                         {1, 0, 0b011111, 10, true},
                                                         {1, 0, 0b010111, 10, false},
                                                         {2, 3, 0, 0, true},
                                                         {2, -1, 0, 99, false}}) {
        session->player->vip = vip;
        session->VipInfo->task = {task};
        // The claimed bits are looked up by vip level, so places 1 and 2 hold them for the levels
        // used here.
        session->VipInfo->reward = {0, claimed, claimed};
        // The score has to be set before the check, which also stores its result under key 13.
        state.Run(fmt::format("Database.SetVipScore({})", score));
        SCOPED_TRACE(fmt::format("vip {}, task {}, claimed {:b}", vip, task, claimed));
        ExpectValues(
            {{"{Database.CheckVipScoreGet(), Database.GetRedbool(13)}", red ? "{true, true}" : "{false, false}"}});
    }
}

TEST_F(RedPoints, DailyTasksAndChests) {
    const char* check = "{Database.DailyTaskRedPoint(), Database.GetRedbool(8)}";
    auto& daily = *session->dailyTaskInfo;
    // 70 points reach the second chest, which is unclaimed. In the next case the first two are
    // claimed and 99 is still short of the third.
    daily = {.score = 70, .receive = {1, 0, 0}};
    ExpectValues({{check, "{true, true}"}});
    daily = {.score = 99, .receive = {1, 1, 0, 0}};
    ExpectValues({{check, "{false, false}"}});
    // A task in state 1 lights the point on its own, with no chest to open.
    daily.task.Add(FromText<protobuf::PBTaskInfo>("stat: 1"));
    ExpectValues({{check, "{true, true}"}});
}

}  // namespace
}  // namespace lantern
