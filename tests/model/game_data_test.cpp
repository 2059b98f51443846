/*
 * Tests the session's data model directly, without handlers or windows. The first two tests cover
 * how the root object is created, dropped and filled at the start; the others use a prepared world
 * and call the methods that store server answers or judge progress. Within a test the calls build
 * on each other, so the order of the steps is part of what is checked. Expected values often
 * depend on the dungeons, tasks and guide position that the world begins with.
 */
#include "battle/setup/fight_info.h"
#include "config/rows/dungeon.h"
#include "config/rows/guide.h"
#include "config/rows/vip.h"
#include "model/dungeon.h"
#include "model/friend.h"
#include "model/from_message.h"
#include "model/manor.h"
#include "model/task.h"
#include "model/team_room.h"
#include "net/messages/chat.pb.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/login.pb.h"
#include "support/game/world.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs without the world fixture, because it must start with no session at all.
TEST(SessionRoot, IsMadeOnceAndDroppedOnExit) {
    EXPECT_ERROR(Session(), "no session");
    Database::OnEnterGame();
    const auto first = Session();
    EXPECT_EQ(first->teamListInfo.Count(), 6);
    EXPECT_EQ(first->manorinfo.Count(), 2);
    EXPECT_EQ(first->RedStateDic.Values(), List<bool>::Filled(100, false));
    // A second entry must keep the existing object, or everything stored so far would be lost.
    Database::OnEnterGame();
    EXPECT_EQ(Session(), first);

    Database::OnExitGame();
    EXPECT_ERROR(Session(), "no session");
    Database::OnEnterGame();
    EXPECT_NE(Session(), first);
}

// Walks the fields by reflection, so a newly added held field is covered without touching the
// loop.
TEST(SessionRoot, LacksOnlyWhatTheServerHasYetToSend) {
    const GameData root;
    List<std::string> absent;
    ForEachField<GameData>([&]<class Field>(Field) {
        // Fields of other types are discarded at compile time, since the test for absence is meant
        // for holders.
        if constexpr (isInstanceOf<typename Field::Type, Held>) {
            if (!Field::Get(root)) absent.Add(Field::name);
        }
    });
    // A new held field that starts empty has to be added to this list; the order does not matter.
    EXPECT_THAT(absent, testing::UnorderedElementsAre("selArea", "bless", "qunxianlundaoinfo", "xianluzhengfenginfo"));
    EXPECT_ERROR(root.selArea->area(), "PBAreaInfo is absent");
}

using GameDataTest = WorldTest;

// One area numbered 9901 or higher is enough to hide all those below it.
TEST_F(GameDataTest, AreasFrom9901OnHideTheOthers) {
    const auto offered = [&](const char* text) {
        session->SetAreaList(Kept(FromText<PBAreaListResponse>(text)->areas()));
        List<int> numbers;
        for (const auto& area : session->areaInfo) numbers.Add(area->area());
        return numbers;
    };
    // 9900 is just under the limit, so nothing is hidden.
    EXPECT_THAT(offered("areas {area: 9900} areas {area: 2}"), ElementsAre(9900, 2));
    EXPECT_THAT(offered("areas {area: 1} areas {area: 9905} areas {area: 9901}"), ElementsAre(9905, 9901));

    // Works on the list left by the last call above, 9905 and 9901. Choice 9901 is found, while 1
    // is hidden and falls back to 9901, which is not the first entry.
    for (int choice : {9901, 1}) {
        session->select = choice;
        session->SetArea();
        EXPECT_EQ(session->selArea->area(), 9901);
    }
}

TEST_F(GameDataTest, ADungeonListAddsToTheProgress) {
    const auto& player = *session->player;
    session->SetDungeonInfo(*FromText<PBDungeonsResponse>(
        "type: 1 list {bid: 201 cid: 2} list {bid: 103 star: 1 cid: 1} starRewards: '1-2'"));
    // 101 and 102 were there before; the new ones follow in order of arrival, not by number.
    EXPECT_THAT(session->dungeonInfo->DungeonInfoDic.Keys(), ElementsAre(101, 102, 201, 103));
    // The current dungeon is 201 although 103 comes last in the answer, and the maximum reaches on
    // to 203.
    EXPECT_EQ(std::tie(player.CurDungeonID, player.CurChapterID, player.MaxDungeonID, player.MaxChapterID),
              std::tuple(201, 2, 203, 2));
    // 103 has a star and is over; 201 is listed without one and 202 is not listed, so neither is.
    // Id 0 counts as over.
    for (const auto& [id, over] : {std::pair{0, true}, {103, true}, {201, false}, {202, false}}) {
        EXPECT_EQ(session->CheckDunOver(id), over) << id;
    }

    // An answer without entries keeps the collected star rewards but puts the current dungeon back
    // to 1.
    session->SetDungeonInfo(*FromText<PBDungeonsResponse>("type: 1"));
    EXPECT_THAT(session->dungeonInfo->starRewardList, ElementsAre("1-2"));
    EXPECT_EQ(player.CurDungeonID, 1);

    // No chapter row 3 exists, so the call fails after the dungeon and chapter have already been
    // stored.
    EXPECT_ERROR(session->SetEliteDungeonInfo(*FromText<PBDungeonsResponse>("type: 27 list {bid: 7 star: 1 cid: 3}")),
                 "ConfigEliteChapter");
    EXPECT_TRUE(session->CheckEliteDunOver(7)) << "what was stored before the error stays";
    EXPECT_EQ(player.CurEliteChapterID, 3);
}

TEST_F(GameDataTest, AWinIsRatedCountedAndOpensItsBoxOnlyAtOnce) {
    auto& progress = *session->dungeonInfo;
    // Plays one won fight and returns the stored stars, which are the best so far and not
    // necessarily this fight's rating.
    const auto win = [&](int dungeon, int losses, int rounds) {
        session->CurrentFightDungeonID = dungeon;
        // Integer division takes the chapter from the id: 203 / 100 is 2.
        session->CurrentFightChapterID = dungeon / 100;
        session->fightInfo->failCount = losses;
        session->fightInfo->turnCount = rounds;
        session->SaveFightInfo();
        return progress.DungeonInfoDic.At(dungeon)->star;
    };
    // A win gives one star, no losses a second and at most five rounds a third. So one loss in six
    // rounds gives 1, and one loss in five rounds gives 2 for dungeon 201 below.
    EXPECT_EQ(win(103, 1, 6), 1);
    EXPECT_EQ(win(103, 0, 6), 2);
    EXPECT_EQ(win(103, 0, 5), 3);
    // 103 reached three stars over several wins, so no box opens; 203 gets them on its first win
    // and adds "2_203".
    EXPECT_THAT(progress.starRewardList, IsEmpty());
    EXPECT_EQ(win(203, 0, 5), 3);
    EXPECT_EQ(win(201, 1, 5), 2);
    EXPECT_THAT(progress.starRewardList, ElementsAre("2_203"));
    EXPECT_EQ(std::tie(session->player->CurDungeonID, session->player->CurChapterID), std::tuple(203, 2));

    LogCapture log;
    // This fourth win would rate 1, but the 3 stars stay. It is still counted, although the error
    // reports the limit as exceeded.
    EXPECT_EQ(win(103, 1, 6), 3);
    EXPECT_EQ(progress.DungeonInfoDic.At(103)->num, 4);
    EXPECT_THAT(log.errors, ElementsAre("副本次数超出上限 ID:103"));

    PutRow(ConfigEliteDungeon{.id = 5, .playNum = 1});
    // The chapter's box names dungeon 5, which gives the reward key "1_5".
    PutRow(ConfigEliteChapter{.id = 1, .dunBox = {5}});
    session->CurrentFightEliteDungeonID = 5;
    session->CurrentFightEliteChapterID = 1;
    session->SaveEliteFightInfo();
    EXPECT_THAT(session->eliteDungeonInfo->starRewardList, ElementsAre("1_5"))
        << "an unrated dungeon gives three stars";
    EXPECT_EQ(session->player->CurEliteDungeonID, 5);
}

TEST_F(GameDataTest, EachFriendListKeepsItsOwnFields) {
    // Type 3 comes last to show that it overwrites none of the three lists stored before it.
    for (int type : {0, 5, 7, 3}) {
        session->SaveFriendListInfo(*FromText<PBFriendListResponse>(fmt::format(
            "type: {} data: 4 list {{pid: 1}} list {{pid: 2 teamfloor: 8 lastLogin: 9 rewards {{key: 1}}}}", type)));
    }
    // Reads the second entry, the one with all fields set, so a zero below means that the list
    // does not keep that field.
    const auto kept = [](const FriendListInfo& friends) {
        return std::tuple(friends.type, friends.data, friends.list.Count(), friends.list[1]->teamfloor,
                          friends.list[1]->lastLogin);
    };
    EXPECT_EQ(kept(*session->localFriendListInfo), std::tuple(0, 4, 2, 8, 9));
    EXPECT_EQ(kept(*session->otherFriendListInfo), std::tuple(5, 4, 2, 8, 0));
    EXPECT_EQ(kept(*session->manorinfo[0]->friendListInfo), std::tuple(7, 4, 2, 0, 0));
    // Of the two friends, just the one with rewards is collected.
    EXPECT_THAT(session->firendGifts, ElementsAre(session->localFriendListInfo->list[1]));
}

// Eleven are added, so the oldest, pid 1, must give way and pid 2 becomes the first.
TEST_F(GameDataTest, KeepsTheLatestTenInvitations) {
    for (int pid = 1; pid <= 11; ++pid) session->AddInvite({.pid = pid});
    EXPECT_EQ(session->inviteInfo.Count(), 10);
    EXPECT_EQ(session->inviteInfo[0]->pid, 2);
}

TEST_F(GameDataTest, TellsHowFarThePlayerHasCome) {
    session->allTaskInfo->normalTaskInfo.Set(10, Hold(TaskInfo{.tid = 10, .state = 1}));
    // Earlier tasks pass in any state and later ones fail; the current task 10 passes up to its
    // stored state 1.
    for (const auto& [task, state, done] :
         {std::tuple{0, 9, true}, {9, 9, true}, {10, 1, true}, {10, 2, false}, {11, 0, false}}) {
        EXPECT_EQ(session->CheckTask(task, state), done) << task << " " << state;
    }

    for (int step = 1; step <= 5; ++step) {
        PutGlobals({{51000 + step, 100 + step}});
        // Step 4 has a global but no row, to test the gap.
        if (step != 4) PutRow(ConfigGuidInfo{.id = 100 + step, .group = 10 * step});
    }
    // Guide 20 still belongs to step 2, whose group is 20, and 21 moves on to step 3. Guide 31
    // runs into the missing row and gives 0, even though step 5 has group 50.
    for (const auto& [guide, step] : {std::pair{0, 0}, {20, 102}, {21, 103}, {31, 0}}) {
        session->player->guide = guide;
        EXPECT_EQ(session->CheckPVEGuide(), step) << guide;
    }

    // The flag sits on row 3, yet vip 2 already passes below.
    PutRows<ConfigVip>({{.id = 2}, {.id = 3, .threeFight = 1}});
    PutGlobals({{7013, 31}});
    EXPECT_FALSE(session->CheckOpenSpeedThree());
    session->player->vip = 2;
    EXPECT_TRUE(session->CheckOpenSpeedThree());

    LogCapture log;
    // With no current task even task 11, which failed above, counts as done, and the state is
    // logged as an error.
    session->player->CurTaskID = 0;
    EXPECT_TRUE(session->CheckTask(11, 0));
    EXPECT_THAT(log.errors, ElementsAre("当前角色的任务id = 0"));
}

}  // namespace

}  // namespace lantern
