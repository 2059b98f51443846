/*
 * Checks the guild and ranking functions that scripts call on Database. The tests fill the session
 * with members, friends, fortress defenders or fight results and compare what a script receives.
 * Sorted lists are reduced to ids, levels or keys, so a failure shows the order itself.
 */
#include "config/rows/activity.h"
#include "config/rows/guild.h"
#include "config/rows/play.h"
#include "model/fight_result.h"
#include "model/friend.h"
#include "model/guild.h"
#include "model/guild_war.h"
#include "net/messages/guild_war.pb.h"
#include "net/messages/mole.pb.h"
#include "net/messages/record.pb.h"
#include "support/game/query_test.h"

namespace lantern {
namespace {

class GuildAndRankings : public QueryTest {
protected:
    // Members are keyed by pid, so adding one again replaces it; the officer test changes the
    // player's job this way.
    void AddMember(const GuildMember& member) {
        session->myguildInfo->guildMember.Edit().Set(member.pid, Hold(member));
    }
};

TEST_F(GuildAndRankings, MembersAndTowerPartners) {
    AddMember({.pid = 1, .job = 1, .power = 9});
    AddMember({.pid = 2, .job = 3, .online = 1, .devote = 1});
    AddMember({.pid = world::playerId, .job = 9});
    AddMember({.pid = 3, .job = 3, .online = 1, .devote = 2});
    AddMember({.pid = 4, .job = 2, .online = 1});
    session->localFriendListInfo->list = {Hold(FriendInfo{.pid = 1, .teamfloor = 9}),
                                          Hold(FriendInfo{.pid = 2, .online = 1, .teamfloor = 1}),
                                          Hold(FriendInfo{.pid = 3, .teamfloor = 9})};
    // The player, pid 7, leads in spite of job 9. Then online members go before offline ones, a
    // lower job before a higher, and more devotion before less, so 4 precedes 3 and 2, and 1 comes
    // last even with job 1 and power 9. The friends are sorted in place: list[0] turns from 1 into
    // 2.
    ExpectValues({{"each(Database.GetGuildMemberSortlist(), 'pid')", "{7, 4, 3, 2, 1}"},
                  {"each(Database.GetTeamTowerFriends(0), 'pid')", "{2, 3, 1}"},
                  {"Database.game.localFriendListInfo.list[0].pid", "2"},
                  {"Database.GetTeamTowerFriends(3)", "nil"}});
}

TEST_F(GuildAndRankings, MembersAndPartnersRankByPowerOverItsWholeRange) {
    // The extremes catch a comparison that subtracts: the largest value minus -1 does not fit in
    // 64 bits.
    constexpr int64_t least = std::numeric_limits<int64_t>::min();
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    AddMember({.pid = world::playerId});
    for (const auto& [pid, power] : {std::pair{1, least}, {2, 0}, {3, most}, {4, -1}}) {
        AddMember({.pid = pid, .power = power});
        session->localFriendListInfo->list.Add(Hold(FriendInfo{.pid = pid, .power = power}));
    }
    ExpectValues({{"each(Database.GetGuildMemberSortlist(), 'pid')", "{7, 3, 2, 4, 1}"},
                  {"each(Database.GetTeamTowerFriends(0), 'pid')", "{3, 2, 4, 1}"}});
}

TEST_F(GuildAndRankings, OnlyAnOfficerStartsWhatHasNotBegun) {
    const char* checks = "{Database.CheckGuildfoodCanOpen(), Database.CheckGuildTowerCanOpen()}";
    ExpectValues({{checks, "{false, false}"}});

    for (int id : {14, 20}) PutRow(ConfigPlay{.id = id, .weekOpen = List<int>::Filled(7, 1)});
    PutRows<ConfigGuildOffice>({{.id = 1, .openActivity = 1}, {.id = 2}});
    session->myguildInfo->info = Hold(GuildInfo{});
    AddMember({.pid = world::playerId, .job = 2});
    ExpectValues({{checks, "{false, false}"}});
    AddMember({.pid = world::playerId, .job = 1});
    ExpectValues({{checks, "{true, true}"}});
    // Even a single space in foodEveryDay counts as begun, as does state 1 of the tower.
    session->myguildInfo->info->foodEveryDay = " ";
    session->armygrouptowerinfo->homeinfo->set_state(1);
    ExpectValues({{checks, "{false, false}"}});
}

TEST_F(GuildAndRankings, FortressBloodIsSummedAnew) {
    const auto defender = FromText<protobuf::PBGBattleDefend>("position: 3 blood: 40");
    session->pengLaiInfo->myguild = Hold(GBattleInfo{.defends = {defender, defender}});
    // Two defenders of 40 at position 3 make 80 in the third place. The second call has to start
    // from zero, or 160 would stand there.
    state.Run("Database.SetFortState(true) Database.SetFortState(true)");
    EXPECT_THAT(session->fortPos, testing::ElementsAre(0, 0, 80, 0, 0, 0));
    state.Run("Database.SetFortState(false)");
    EXPECT_THAT(session->fortPos, testing::Each(0));
}

TEST_F(GuildAndRankings, EachDamageEntryIsListedOnce) {
    using protobuf::PBRecordDamInfo, protobuf::PBRecordTeamInfo;
    session->arenaFightResult->myTeam = {FromText<PBRecordTeamInfo>("pid: 7 level: 30 member {hid: 20100 level: 8}"),
                                         FromText<PBRecordTeamInfo>("pid: 7 level: 31 member {hid: 20102 level: 9}")};
    session->arenaFightResult->dam = {
        FromText<PBRecordDamInfo>("pid: 7 dam {key: 20001 value: 1} dam {key: 20102 value: 3000000000}"
                                  "dam {key: 20100 value: 5} dam {key: 20103 value: 2}"),
        FromText<PBRecordDamInfo>("pid: 8 dam {key: 20001 value: 7}")};
    // By damage the keys run 20102, 20100, 20103, 20001. The first two take their members' levels,
    // 20103 has no member and gets 0, and 20001 takes level 30 from the first entry of player 7.
    // Player 8 is not in the team, so that damage gives no line.
    ExpectValues({{"each(Database.GetDamRank(), 'herolvl')", "{9, 8, 0, 30}"}});
}

TEST_F(GuildAndRankings, DamageRanksFromTheLargestToTheSmallestOfAll64Bits) {
    using protobuf::PBRecordDamInfo, protobuf::PBRecordTeamInfo;
    session->arenaFightResult->myTeam = {FromText<PBRecordTeamInfo>("pid: 7")};
    std::string dealt = "pid: 7";
    const int64_t damages[] = {0, INT64_MIN, 5, INT64_MAX, 5, -1};
    for (int key = 1; const int64_t damage : damages) dealt += fmt::format(" dam {{key: {} value: {}}}", key++, damage);
    session->arenaFightResult->dam = {FromText<PBRecordDamInfo>(dealt)};
    state.Run("keys = {} for i, line in ipairs(Database.GetDamRank()) do keys[i] = line.dam.key end");
    // Keys 3 and 5 both dealt 5 and keep the order in which they came.
    ExpectValues({{"keys", "{4, 3, 5, 1, 6, 2}"}});
}

TEST_F(GuildAndRankings, MiceRanksTakeTheAwardOfTheirBand) {
    PutRow(ConfigActMoleRank{.id = 1, .randUp = 2, .randDown = 3, .awardID = 1002, .awardNum = 50});
    HeldList<protobuf::PBMoleRankItemInfo> items;
    for (int rank : {1, 2, 3, 4}) items.Add(FromText<protobuf::PBMoleRankItemInfo>(fmt::format("rank: {}", rank)));
    state.SetGlobal("items", items);
    // Keying by rank makes the result independent of the order of the lines. The band includes
    // both its ends, so 2 and 3 get 50.
    state.Run("awards = {} for _, line in pairs(Database.GetMiceRank(items)) do awards[line.rank] = line.awardNum end");
    ExpectValues({{"awards", "{0, 50, 50, 0}"}});
}

TEST_F(GuildAndRankings, RedPacketLines) {
    // The second expression tries a tag with nothing after it, an unclosed tag and a brace without
    // a tag; none of them gives a text. A packet is matched from its start, so 'bc' does not fit
    // 'abc'.
    ExpectValues(
        {{"Database.HongBaoStr('{%pack:7}good luck')", R"("good luck")"},
         {"Database.HongBaoStr('{%pack:7}') or Database.HongBaoStr('{%pack:7') or Database.HongBaoStr('a}b')", "nil"},
         {"{Database.CheckRedPacket('abc', 'ab'), Database.CheckRedPacket('abc', 'bc')}", "{true, false}"}});
}

}  // namespace
}  // namespace lantern
