/*
 * Feeds battle records and plain result values to the session, then reads back what it stored in
 * its arena result. The record tests go through Convert, which parses a PBRecordInfo from text and
 * hands it to AnalysisFightArena; the last test calls the Save methods directly. Both paths write
 * to the one arenaFightResult that the fixture refers to, so a later call in a test meets what the
 * earlier ones left.
 */
#include "battle/setup/fight_info.h"
#include "config/rows/monster.h"
#include "model/fight_result.h"
#include "net/messages/common.pb.h"
#include "net/messages/record.pb.h"
#include "support/game/world.h"

namespace lantern {
namespace {

using namespace protobuf;
using testing::ElementsAre;

class Replay : public WorldTest {
protected:
    void Convert(const std::string& text) { session->AnalysisFightArena(*FromText<PBRecordInfo>(text)); }

    // Bound once, when the fixture is built, so it shows new values only while the session keeps
    // this same result object.
    ArenaFightResult& result = *session->arenaFightResult;
};

// Small fields keep their low bits: position 256 becomes 0, target 263 becomes 7, and rage 70000
// becomes 70000 - 65536 = 4464. Hit points and deltas need 64 bits and stay whole.
TEST_F(Replay, NarrowsByWrappingAndDropsUnknownAttackers) {
    PutRow(ConfigMonster{.id = 21000, .resourceID = 77});
    LogCapture log;
    Convert(R"(dam {pid: 7} turnList {
        attacker {position: 256 roleId: 20101 fullHP: 5000000000 initHP: 4 initRage: 70000 jewels: [3]}
        attacker {roleId: 20197} attacker {roleId: 21000} attacker {roleId: 120001}
        defender {position: 6 roleId: 20197} defender {position: 7 roleId: 20101}
        atkFormation: [1] defFormation: [2]
        rounds {attacks {position: 256 type: 259 defender: [6, 263] delta: -5000000000 last: 1}} rounds {}})");
    // Role 20197 is logged once although it appears on both sides: as an attacker it is reported
    // and dropped, as a defender it is kept in silence.
    EXPECT_THAT(log.errors, ElementsAre("Can't find hero id:20197", "Can't find monster id:120001"));

    const RecordTurn& wave = *result.recordTurnList[0];
    ASSERT_EQ(wave.attacker.Count(), 2);
    const RecordRole& knight = *wave.attacker[0];
    EXPECT_EQ(std::tie(knight.position, knight.resourceID, knight.fullHP, knight.initHP, knight.initRage),
              std::tuple(0, 101, 5'000'000'000, 4, 4464));
    EXPECT_EQ(knight.jewels, List<int>{3});
    EXPECT_EQ(wave.attacker[1]->resourceID, 77);
    EXPECT_EQ(wave.defender[0]->scale, 30000);
    // Role 20101 gave resource 101 as an attacker, but a defender's resourceID stays 0.
    EXPECT_EQ(std::tie(wave.defender[1]->scale, wave.defender[1]->resourceID), std::tuple(10000, 0));
    EXPECT_EQ(std::tie(wave.atkFormation[0], wave.defFormation[0]), std::tuple(1, 2));
    EXPECT_EQ(*wave.rounds[0]->attacks[0], (RecordAttack{0, RecordType::HP_CHANGE, {6, 7}, -5'000'000'000, 1}));
    EXPECT_EQ(wave.rounds.Count(), 2);
    EXPECT_EQ(result.dam[0]->pid(), 7);
}

TEST_F(Replay, ALeadHeroWearsItsPlayersFashion) {
    const std::string teams =
        "myTeam {pid: 1 fashion: 11} myTeam {pid: 2 fashion: 22} myTeam {pid: 3} myTeam {fashion: 44}";
    // The turn's own pid order decides, so "2, 1" takes 22 although player 1 comes first among the
    // teams. Player 3 has no fashion and player 9 no team, and both end with the first team's 11.
    // With no pids the entry without a pid supplies 44.
    for (const auto& [pids, model] : {std::pair{"2, 1", 22}, {"3", 11}, {"9", 11}, {"", 44}}) {
        Convert(teams + fmt::format("turnList {{pids: [{}] attacker {{roleId: 20100}}}}", pids));
        EXPECT_EQ(result.recordTurnList[0]->attacker[0]->resourceID, model) << pids;
    }
    EXPECT_ERROR(Convert("turnList {} turnList {attacker {roleId: 20000}}"), "no team");
    EXPECT_EQ(result.recordTurnList.Count(), 1);
}

TEST_F(Replay, EachFormOfResultStoresItsOwnValues) {
    const auto outcome = [&] {
        return std::tuple(session->CurrentFightType, session->fightInfo->fightTypeIndex, result.win, result.record,
                          result.rank, result.pid, result.OreArea, result.OreID, result.enemyGroupID);
    };
    session->SaveAreanFightResult(13, 1, 2, 3, List{4, 5, 6});
    EXPECT_EQ(outcome(), std::tuple(13, 13, 1, 2, 3, 0, 4, 5, 6));
    session->SaveAreaFightRewards({FromText<IntIntEntry>("key: 1")});
    // Passing the stored list back to its owner must leave its one entry in place, neither cleared
    // before it is copied nor added twice.
    session->SaveAreaFightRewards(result.rewards);
    EXPECT_EQ(result.rewards.Count(), 1);

    // The short form zeroes record and rank and empties the rewards, but leaves fightTypeIndex at
    // 13 and the ore fields at 4, 5, 6.
    session->SaveAreanFightResult(9, 0, 8);
    EXPECT_EQ(outcome(), std::tuple(9, 13, 0, 0, 0, 8, 4, 5, 6));
    EXPECT_TRUE(result.rewards.empty());
    // With a pid given, only the first two list values are used, so enemyGroupID is still 6 from
    // before. The form without a pid resets it to 0 when the list has no third value.
    session->SaveAreanFightResult(13, 1, 2, 3, 8, List{1, 2, 3, 4});
    EXPECT_EQ(outcome(), std::tuple(13, 13, 1, 2, 3, 8, 1, 2, 6));
    session->SaveAreanFightResult(13, 1, 2, 3, List{4, 5});
    EXPECT_EQ(outcome(), std::tuple(13, 13, 1, 2, 3, 0, 4, 5, 0));
    session->SaveAreanFightResult(4, 1, 2, 3, List<int>());
    EXPECT_EQ(session->CurrentFightTypeEnum, FightType::PVP);
    // Type 13 needs at least two list values, while type 4 above accepts an empty list.
    EXPECT_THROW(session->SaveAreanFightResult(13, 1, 2, 3, List{4}), Error);
}

}  // namespace

}  // namespace lantern
