/*
 * Checks the queries behind the main screen: the requests for the event book, its slots, the offer
 * of new equipment and the gifts of friends. Scripts call Database; its effects are then read from
 * the requests that reach a loopback server, from the calls that a recorder window notes down, or
 * from the session itself. Several tests run the same call without the window first, since the
 * result depends on whether the main screen is open.
 */
#include "data/event_book.h"

#include "config/rows/equipment.h"
#include "config/rows/guild.h"
#include "config/rows/play.h"
#include "config/rows/text.h"
#include "model/daily.h"
#include "model/friend.h"
#include "model/guild.h"
#include "net/messages/box.pb.h"
#include "net/messages/chat.pb.h"
#include "net/messages/daily.pb.h"
#include "net/messages/dart.pb.h"
#include "net/messages/dungeon.pb.h"
#include "net/messages/fairyland.pb.h"
#include "net/messages/god_fight.pb.h"
#include "net/messages/guild.pb.h"
#include "net/messages/guild_war.pb.h"
#include "net/messages/mine.pb.h"
#include "net/messages/pet.pb.h"
#include "net/messages/play.pb.h"
#include "net/messages/shop.pb.h"
#include "net/messages/vip.pb.h"
#include "support/game/query_test.h"
#include "support/game/windows.h"
#include "support/net/loopback_peer.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;
using testing::IsEmpty;

class MainScreenQueries : public QueryTest {
protected:
    MainScreenQueries() {
        // The client has to be connected before a query runs, or the server would have no requests
        // to expect.
        server.ConnectClient();
        for (int id : {PlayId::goldDungeon, PlayId::minesweeper, PlayId::fairyland, PlayId::escort, PlayId::guildTower,
                       PlayId::godFight}) {
            // These plays are open on all seven days and share the level 30, so a player's level
            // can shut out the whole group at once.
            PutRow(ConfigPlay{
                .id = id, .weekOpen = List<int>::Filled(7, 1), .openTime = {"11:30:00"}, .keep = 60, .level = 30});
        }
    }

    TestWindows windows;
    LoopbackPeer server;
};

TEST_F(MainScreenQueries, EventBookAsksAboutEveryOpenActivityInOrder) {
    Open(Feature::training);
    Open(Feature::pets);
    session->EventBookPetGuajiFlag = true;
    session->player->guiId = 1;
    // The job 1 points to the guild office row with id 1, which the loop below writes anew in each
    // round.
    session->myguildInfo->guildMember.Edit().Set(world::playerId, Hold(GuildMember{.job = 1}));
    // The rounds differ in the office's right alone, and the tower request is the one that goes
    // away with it. Requests are taken in the order of their arrival, so the order is tested as
    // well.
    for (const bool mayStartActivities : {true, false}) {
        PutRow(ConfigGuildOffice{.id = 1, .openActivity = mayStartActivities});
        state.Run("Database.SendEventsHomeRequest()");
        server.Expect<PBSpellHitPlayRequest>();
        server.Expect<PBDartHomeRequest>();
        server.Expect<PBDunMoneyHomeRequset>();
        EXPECT_EQ(server.Expect<PBVisionalHomeRequest>()->reset(), 0);
        server.Expect<PBGodFightHomeRequest>();
        server.Expect<PBPetOutputHomeRequest>();
        EXPECT_EQ(server.Expect<PBFriendListRequest>()->type(), 1);
        server.Expect<PBMoneyPotHomeRequest>();
        EXPECT_EQ(server.Expect<PBShopHomeRequest>()->shop(), 9);
        server.Expect<PBGuildHomeRequest>();
        if (mayStartActivities) server.Expect<PBGTowerHomeRequest>();
        server.Expect<PBMineHomeRequest>();
        // This catches any request beyond those expected above.
        EXPECT_TRUE(server.IsQuiet());
    }
    EXPECT_FALSE(session->EventBookPetGuajiFlag);
}

TEST_F(MainScreenQueries, EventBookEmptiesTheSlotsOfWhatABeginnerCannotDo) {
    Open(Feature::eventBook);
    windows.OpenRecorder("MainBtnUI");
    // Level 17 is below the 30 that the plays ask for, which leaves the friend list and the money
    // pot as the only requests.
    session->player->level = 17;
    // The slots are filled first so that emptying them can be seen.
    state.Run("for slot = 10, 15 do Database.SetEventnum(slot, 2) end Database.SendEventsHomeRequest()");
    server.Expect<PBFriendListRequest>();
    server.Expect<PBMoneyPotHomeRequest>();
    EXPECT_TRUE(server.IsQuiet());
    // Each list is shorter than the one before as slots are emptied: 12 goes first, then 13
    // together with 16, and then 14, which leaves 15.
    EXPECT_THAT(
        windows.TakeCalls(),
        ElementsAre("MainBtnUI.ShowEventBookbtn({12, 13, 14, 15, 16})", "MainBtnUI.ShowEventBookbtn({13, 14, 15, 16})",
                    "MainBtnUI.ShowEventBookbtn({14, 15})", "MainBtnUI.ShowEventBookbtn({15})"));
    ExpectValues({{"Database.game.EventBookinfo.alleventtype[13]", "true"},
                  {"Database.game.EventBookinfo.alleventtype[14]", "false"}});
    ExpectScriptErrors({{"Database.SetEventnum(18, 1)", "index"}});
}

TEST_F(MainScreenQueries, EventBookIsKeptWhileItCannotBeShown) {
    Database::WriteEventSlot(EventSlot::training, 3);
    Database::WriteEventSlot(EventSlot::petOutput, 1);
    state.Run("Database.ReceiveEventsHomeRequest()");
    // No window is open, yet the filled slots are already turned into event ids, 1 for training
    // and 17 for the pet output.
    EXPECT_THAT(*session->EventIdArray, ElementsAre(1, 17));
    EXPECT_EQ(session->PlayerNeedLevel, 0);  // the closed feature was not asked

    // The window is open now, but this test has not opened the event book feature, so there is
    // still nothing to show.
    windows.OpenRecorder("MainBtnUI");
    state.Run("Database.ReceiveEventsHomeRequest()");
    EXPECT_THAT(windows.TakeCalls(), IsEmpty());
}

TEST_F(MainScreenQueries, NewEquipmentIsOfferedToTheFirstHeroWithItsSlotEmpty) {
    const char* offer = "Database.CheckShortcutEquip(Database.game.bagInfo.allEquipInfo[2])";
    state.Run(offer);
    windows.OpenRecorder("MainBtnUI");
    state.Run(offer);
    // The first offer was made without a window and is lost. Had it been kept for later, two calls
    // would be recorded here.
    EXPECT_EQ(windows.TakeCalls().size(), 1);
    ExpectValues(
        {{"{Recorded['MainBtnUI.OpenShortcutEquips'][1].uid, Recorded['MainBtnUI.OpenShortcutEquips'][2]}", "{2, 1}"}});
    // With slot 0 of the hero in position 1 taken, the same item has nobody left to go to.
    Position(1).set_equips(0, 5);
    state.Run(offer);
    EXPECT_THAT(windows.TakeCalls(), IsEmpty());
}

TEST_F(MainScreenQueries, AFriendsGiftsAreShownAndTakenOneByOne) {
    PutRows<ConfigUIText>({{.id = 1248, .text = "Got "}, {.id = 1249, .text = "Spent "}});
    const auto gift = FromText<IntIntEntry>;
    // Two entries come from the same friend 4, so a pid alone does not settle which of them a
    // removal touches.
    session->firendGifts = {
        Hold(FriendInfo{.pid = 4, .rewards = {gift("key: 10001 value: 9")}}),
        Hold(FriendInfo{.pid = 4, .rewards = {gift("key: 10001 value: 1"), gift("key: 1002 value: 50")}})};
    ExpectScriptErrors({{"Database.RemoveFriendGiftatindex(4, 2)", "index"}});
    // Friend 5 has no entry, which is passed over without an error. Only the second entry of
    // friend 4 has a reward at index 1, so the 50 coins are taken from there and both entries
    // stay.
    state.Run("Database.RemoveFriendGiftatindex(5, 0) Database.RemoveFriendGiftatindex(4, 1)");
    ExpectValues({{"#Database.GetallFriendGiftinfo()", "2"}});
    // Both entries now have a reward at index 0, and the later one is taken. That empties it, so
    // it leaves the list, and the entry with value 9 remains.
    state.Run("Database.RemoveFriendGiftatindex(4, 0)");
    ExpectValues({{"{#Database.GetallFriendGiftinfo(), Database.GetoneFriendGift().rewards[0].value}", "{1, 9}"}});
    EXPECT_THAT(windows.RisingLines(), ElementsAre("Got coins×50", "Got herb×1"));
}

}  // namespace
}  // namespace lantern
