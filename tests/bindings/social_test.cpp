/*
 * Checks the script queries about friends, private chat, guild members, invitations, rankings,
 * contests and arena fights. The tests fill the session or the config tables from C++, call
 * `Database` from Lua and compare the results. Some calls change the state they read: sorting
 * reorders the session's own list, and `GetInviteInfo` takes an invitation out, so the order of
 * expectations matters there. A miss is answered by -1, nil or an error depending on the query,
 * and the tests pin down which.
 */
#include "config/rows/god_fight.h"
#include "config/rows/ranking.h"
#include "data/orders.h"
#include "features/chat/chat_manager.h"
#include "model/fight_result.h"
#include "model/friend.h"
#include "model/god_fight.h"
#include "model/guild.h"
#include "model/team_room.h"
#include "net/messages/record.pb.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

using SocialQueries = QueryTest;

TEST_F(SocialQueries, SortFriendsInPlace) {
    // This copy of the list shares its contents with the session, so what is added here is what
    // the scripts below see.
    auto friends = session->localFriendListInfo->list;
    // The power exceeds 32 bits, so a comparison that narrowed it would sort wrongly.
    friends.Add(Hold(FriendInfo{.pid = 1, .relation = 1, .power = 5'000'000'000, .guildName = "theirs"}));
    friends.Add(Hold(FriendInfo{.pid = 2, .power = 1, .guildName = "ours"}));
    friends.Add(Hold(FriendInfo{.pid = 3, .relation = 2, .power = 5'000'000'000, .guildName = "theirs"}));
    friends.Add(Hold(FriendInfo{.pid = 4, .guildName = "theirs", .online = 1}));
    session->otherFriendListInfo->list.Add(Hold(FriendInfo{.pid = 5}));
    state.Run("function pids(list) return {list[0].pid, list[1].pid, list[2].pid, list[3].pid} end");
    // Friend 4 is first because it is online. Friends 3 and 1 tie on power and are ordered by
    // relation, 2 before 1, and the weakest comes last. Friend 5 is in the other list, which the
    // second argument 7 reaches and 0 does not.
    ExpectValues({{"pids(Database.GetFriendInfoList(0).list)", "{4, 3, 1, 2}"},
                  {"{Database.GetFriendInfoByID(5, 7).pid, Database.GetFriendInfoByID(5, 0)}", "{5}"},
                  {"{Database.CheckisFriend(5), Database.CheckisFriend(6)}", "{true, false}"}});

    // Now membership of the player's own guild outranks power: friend 2 rises above 3 and 1 but
    // stays below 4, who is online.
    session->myguildInfo->info = Hold(GuildInfo{.name = "ours"});
    state.Run("Database.GetFriendInfoSort(Database.game.localFriendListInfo.list)");
    ExpectValues({{"pids(Database.game.localFriendListInfo.list)", "{4, 2, 3, 1}"}});
}

TEST_F(SocialQueries, FriendsOutsideAnyGuildStillSortInOneOrder) {
    const std::vector friends{Hold(FriendInfo{.pid = 1, .power = 1, .guildName = "ours"}),
                              Hold(FriendInfo{.pid = 2, .power = 3, .guildName = ""}),
                              Hold(FriendInfo{.pid = 3, .power = 5, .guildName = "theirs"})};
    // A guild without a name makes nobody one of its own, the friends outside any guild least of all.
    for (const auto& [guildName, pidsInOrder] : {std::pair{"ours", std::vector{1, 3, 2}}, {"", {3, 2, 1}}}) {
        session->myguildInfo->info = Hold(GuildInfo{.name = guildName});
        std::vector<int> order{0, 1, 2};
        // Starting from the sorted order, this visits all 6 permutations and stops when the
        // sequence wraps round. A comparison that contradicts itself could pass for one starting
        // order and fail for another.
        do {
            HeldList<FriendInfo> list;
            for (int i : order) list.Add(friends[i]);
            Database::GetFriendInfoSort(list);
            std::vector<int> pids;
            for (const auto& each : list) pids.push_back(each->pid);
            EXPECT_EQ(pids, pidsInOrder) << guildName << testing::PrintToString(order);
        } while (std::ranges::next_permutation(order).found);
    }
}

TEST_F(SocialQueries, StartOneConversationPerPartner) {
    session->otherFriendListInfo->list.Add(Hold(FriendInfo{.pid = 5, .name = "Bo", .icon = 1, .frame = 2}));
    state.Run("chat = Database.game.chatManager Database.AddFriendtoPrivatChat(5)");
    // The message makes a restart visible: if the next call opened the conversation anew, the
    // count of 1 expected below would be lost.
    session->chatManager->channels[ChannelType::CHAN_PRIVATE]->Privatechatdic.At(5).Add(Hold(ChatInfo{}));
    state.Run("Database.AddPrivatplayerChat(5, 8, 9, 'Other') Database.AddFriendtoPrivatChat(6)");
    // The second start for 5 keeps "Bo" and frame 2 instead of taking 'Other' and 9. Player 6 is
    // in neither friend list, so no partner is added for it, though it becomes the current one.
    ExpectValues(
        {{"{chat.nowprivatpid, chat.privateplayerdic.Count, chat.channels[2].Privatechatdic[5].Count}", "{6, 1, 1}"},
         {"{chat.privateplayerdic[5].name, chat.privateplayerdic[5].frame}", R"({"Bo", 2})"}});
}

TEST_F(SocialQueries, HandOutInvitationsOnceAndFindGuildOffices) {
    for (int pid : {1, 2}) session->AddInvite({.pid = pid});
    session->myguildInfo->guildMember.Edit().Set(7, Hold(GuildMember{.job = 3}));
    // Counting the invitations leaves them in place, so it has to come before `GetInviteInfo`,
    // which removes them in order and then answers nil. A pid outside the guild has office -1.
    ExpectValues({{"#Database.GetAllInviteInfo()", "2"},
                  {"{Database.GetInviteInfo().pid, Database.GetInviteInfo().pid, Database.GetInviteInfo()}", "{1, 2}"},
                  {"{Database.GetPlayerGuildOffice(7), Database.GetPlayerGuildOffice(8)}", "{3, -1}"},
                  {"Database.GetGuildMember()[7].job", "3"},
                  {"Database.GetMyGuildInfo()", "nil"}});
    ExpectScriptErrors({{"Database.GetMyGuildBuilding()", "absent"}, {"Database.GetoneFriendGift()", "index"}});
}

TEST_F(SocialQueries, FindTheRewardsOfRankingsAndContests) {
    PutRow(ConfigRankingListReward{.id = 1, .SROSE = 6, .SROSERWARD = 60, .PSINGLE = 9});
    // The three ranges meet around level 30: row 3 begins there, row 2 ends there and row 1 ends
    // just below. The expected {2, 3} therefore needs both bounds to be inclusive, and ids in
    // ascending order.
    PutRows<ConfigXianluScore>(
        {{.id = 3, .dlevel = 30, .ulevel = 40}, {.id = 2, .ulevel = 30}, {.id = 1, .ulevel = 29}});
    PutRows<ConfigXianluReward>({{.id = 2, .max = 10}, {.id = 1, .min = 11, .max = 20}});
    // Level 30 is still inside this group, so it leads to pool 4. Level 31 matches no group, and
    // the lookup then fails on group 0.
    PutRow(ConfigGodLevelGroup{.id = 4, .dLimit = 20, .uLimit = 30});
    PutRow(ConfigGodRankReward{.id = 1, .pool = 4, .dLimit = 1, .uLimit = 3, .reward = {{1002, 50}}});
    PutRow(ConfigGodAllSelect{.id = 1, .pool = 4, .reward = {{1002, 5}}});
    state.Run("function reward(ranking, type) return Database.GetRankRewardid(ranking, 1, type) end");
    // The type chooses between two columns of one row: 6 and 60 for ranking 6. A column left unset
    // gives -1, and so does a rank without a row.
    ExpectValues({{"{reward(6, 0), reward(6, 1), reward(8, 0), reward(9, 0), reward(9, 1)}", "{6, 60, -1, 9, -1}"},
                  {"Database.GetRankRewardid(6, 2, 0)", "-1"},
                  {"each(Database.GetConfigXianluScore(), 'id')", "{2, 3}"},
                  {"Database.GetConfigXianluReward().id", "2"},
                  {"each(Database.GetGodFightPaiweiReward(30, 3), 'value')", "{50}"},
                  {"Database.GetGodFightPaiweiReward(30, 4)", "nil"},
                  {"each(Database.GetGodFightHaixuanReward(4, 1), 'value')", "{5}"}});
    ExpectScriptErrors({{"Database.GetGodFightPaiweiReward(31, 1)", "no group 0"},
                        {"Database.GetGodFightHaixuanReward(4, 2)", "absent"}});
}

TEST_F(SocialQueries, GiveTheFirstMoveToTheSideWithNoLessPower) {
    const auto team = FromText<protobuf::PBRecordTeamInfo>;
    auto& fight = *session->arenaFightResult;
    // Both of my teams carry pid 1, so a lookup by pid alone would find power 9 for the second
    // turn too. The turn must choose the team: 9 against 5 gives true, 5 against 6 gives false.
    fight.myTeam = {team("pid: 1 power: 9"), team("pid: 1 power: 5")};
    fight.enemyTeam = {team("pid: 2 power: 5"), team("pid: 3 power: 6")};
    for (int enemy : {2, 3}) fight.recordTurnList.Add(Hold(RecordTurn{.defFormation = {enemy}, .pids = {1, enemy}}));
    ExpectValues({{"{Database.GetArenaFightFirstHand(0), Database.GetArenaFightFirstHand(1)}", "{true, false}"},
                  {"Database.GetArenaFightDefFormation(1)", "{3}"}});
    ExpectScriptErrors({{"Database.GetArenaFightFirstHand(2)", "index"}});
}

TEST_F(SocialQueries, KeepThePlayersChoices) {
    // The stake starts at 1, and adding 2 to it gives the 3 expected below.
    session->godfightinfo->finalplayers = {Hold(GodFinalPlayerInfo{.ispress = 1, .pid = 4})};
    // The second formation replaces the first, and its 2.9 is cut to 2. `SetFairpvphero` also
    // receives the very list it is about to replace, so it must not clear that list before reading
    // it. `standIn` copies the fields out at once because the next call overwrites them.
    state.Run(R"(
        Database.SetFairPVPzhenfa({9}) Database.SetFairPVPzhenfa({1, 2.9})
        Database.SetFairpvphero({5, 6}) Database.SetFairpvphero(Database.game.FairSelectedheros)
        Database.SetGodfightyazhunum(4, 2)
        function standIn(...)
            Database.SetTishenInfo(...)
            local s = Database.game.tishenInfo
            return {s.option, s.opcl, s.encourage, s.playtypenum}
        end)");
    ExpectValues(
        {{"{Database.game.FairPVPInfo.spell.Count, Database.game.FairPVPInfo.spell[1]}", "{2, 2}"},
         {"Database.GetFairpvphero()", "{5, 6}"},
         {"Database.game.godfightinfo.finalplayers[0].ispress", "3"},
         {"{standIn(0, 0, 5), standIn(1, 0, 5), standIn(0, 1, 5)}", "{{0, 1, 0, 5}, {0, 0, 0, 5}, {1, 0, 0, 5}}"},
         {"{standIn(0, 2, 5), standIn(0, 3, 6)}", "{{1, 0, 1, 5}, {1, 0, 1, 6}}"}});

    session->Qunxianfightstate = true;
    // Time 0 counts as not set rather than long past. The fight is over at the very millisecond of
    // its end and not one before.
    for (const auto& [time, over] : {std::pair{int64_t{0}, "false"}, {world::now, "true"}, {world::now + 1, "false"}}) {
        session->qunxiancdtime = time;
        ExpectValues({{"Database.GetQunXianfight()", over}});
    }
}

}  // namespace
}  // namespace lantern
