/*
 * Checks the league answers: the map, boss and point fights, ranks, tasks and notices. Fights end
 * in a stored replay and a switch to the arena, unless they are automatic or there was nobody to
 * fight. For the other answers the rows check which window is told, with which arguments, and
 * whether it is opened for that. Where a sorted list is handed over, a Lua expression reads the
 * recorded arguments back to see the order.
 */
#include "config/rows/text.h"
#include "support/game/play_cases.h"

namespace lantern {
namespace {

// The boss answer has no `win` field set, yet its replay is kept as won, whereas the point's
// replay without `win` is kept as lost. Ranks 3, 1, 2 must come out as 1, 2, 3 in both arguments,
// the list and the answer's own `memberRanks`; `Told(i)` fetches the i-th argument of the recorded
// call. With two league windows open, a notice goes to AllianceAttackBossUI and AllianceUI hears
// nothing.
const HandlerCase cases[] = {
    {.what = "no league",
     .prepare = [] { PutRow(ConfigUIText{.id = 8892, .text = "alone"}); },
     .answer = {"PBLeagueHomeResponse", ""},
     .effects = {"note alone"}},
    {.what = "the map",
     .answer = {"PBLeagueHomeResponse", "memberInfo {leagueId: 2 score: 30}"},
     .effects = {"AllianceUI.ReceiveResponse(<PBLeagueHomeResponse>)", "open AllianceUI"},
     .then = {{"game.myLeaguePersonScore", "30"}}},
    {.what = "a boss fight is always won",
     .answer = {"PBLeagueBossFightResponse", "reward {key: 10001 value: 1}"},
     .effects = {"state ARENA"},
     .then = {{keptReplay, "{25, 1, 1}"}}},
    {.what = "an automatic boss fight is not replayed",
     .given = "game.autoLeagueBoss = true",
     .answer = {"PBLeagueBossFightResponse", ""},
     .effects = {"send PBLeagueBossFightHomeRequest {}"}},
    {.what = "a point without defenders", .answer = {"PBLeagueRobPointResponse", "win: 1"}},
    {.what = "a defended point",
     .answer = {"PBLeagueRobPointResponse", "record {enemyTeam {}}"},
     .effects = {"state ARENA"},
     .then = {{keptReplay, "{24, 0, 0}"}}},
    {.what = "ranks are sorted in the list and in the answer",
     .given = "function Told(i) return Recorded['AlliancePlayerRankUI.Receive'][i] end",
     .answer = {"PBLeagueRankListHomeResponse", "type: 2 memberRanks [{rank: 3}, {rank: 1}, {rank: 2}]"},
     .effects = {"AlliancePlayerRankUI.Receive(<List>, <PBLeagueRankListHomeResponse>)", "open AlliancePlayerRankUI"},
     .then = {{"{Told(1)[0].rank, Told(1)[2].rank, Told(2).memberRanks[0].rank}", "{1, 3, 1}"}}},
    {.what = "a task window that has to open gets the list alone",
     .answer = {"PBLeagueTaskGetResponse", "taskInfos {state: 2} taskInfos {state: 1}"},
     .effects = {"AllianceTaskUI.ReceiveTask(<List>)", "open AllianceTaskUI"},
     .then = {{"Recorded['AllianceTaskUI.ReceiveTask'][1][0].state", "1"}}},
    {.what = "a promotion",
     .answer = {"PBLeagueInformProto", "play: 10000 type: 70"},
     .effects = {"AllianceTittleUpUI.Receive(<PBLeagueInformProto>)", "open AllianceTittleUpUI"},
     .then = {{"game.myLeaguePersonScore", "70"}}},
    {.what = "a notice reaches one window",
     .open = {"AllianceUI", "AllianceAttackBossUI"},
     .answer = {"PBLeagueInformProto", ""},
     .effects = {"AllianceAttackBossUI.Info(<PBLeagueInformProto>)"}},
    {.what = "or none", .answer = {"PBLeagueInformProto", ""}},
    {.what = "a refresh tells the window of its play",
     .open = {"AllianceSinglePVPUI", "AllianceAttackBossUI"},
     .answer = {"PBLeagueRefreshResponse", "play: 25 type: 2"},
     .effects = {"AllianceAttackBossUI.RefreshChallengeCount()"}},
};
INSTANTIATE_TEST_SUITE_P(League, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
