#include "data/session.h"
#include "model/god_fight.h"
#include "support/game/play_cases.h"

namespace lantern {
namespace {

// Gives the session a new list of `count` opponents. It replaces the list object itself, so a
// script that wants to hold on to the list must take it after this has run.
void HoldOpponents(int count) {
    // One default GodPlayerInfo is passed for all places, so the entries cannot be told apart; the
    // cases look at the Count alone.
    Session()->godfightinfo->paiweOppos = HeldList<GodPlayerInfo>::Filled(count, Hold(GodPlayerInfo{}));
}

// In keptReplay's triple the first number goes with the kind of fight (9, 10, 11 or 17 here), the
// second is the answer's win and the third its number of rewards. Where the window's FightRecive()
// starts the replay, no "state ARENA" is expected. The ore logs include the smallest 64-bit time,
// which a comparison by subtraction would get wrong: 5 minus that value overflows. In the single
// fights conrep 2 is spread over option 1, encourage 1 and opcl 0, while an empty answer gives 0,
// 0 and 1.
const HandlerCase cases[] = {
    {.what = "the chosen heroes lead to the main window",
     .given = "game.FairSelectedheros:Add(20001)",
     .open = {"FairPVPSelectheroUI", "MainBtnUI"},
     .answer = {"PBFairHomeResponse", "state: 2"},
     .effects = {"close FairPVPSelectheroUI", "close MainBtnUI", "open FairPVPUI"},
     .then = {{"game.FairSelectedheros.Count", "0"}}},
    {.what = "a new choice replaces the old",
     .after = {{"PBFairHomeResponse", "state: 9 select: [1, 2, 3]"}},
     .open = {"FairPVPSelectheroUI"},
     .answer = {"PBFairIntoResponse", "select: 4"},
     .effects = {"FairPVPSelectheroUI.ReceiverefreshHero()"},
     .then = {{"{game.FairPVPInfo.select.Count, game.FairPVPInfo.select[0]}", "{1, 4}"}}},
    {.what = "a refusal ends the matching",
     .open = {"GodfightmatchUI"},
     .answer = {"PBGroupMatchResponse", "result: 'late'"},
     .effects = {"close GodfightmatchUI", "note late"}},
    {.what = "without the match window the main one is told",
     .open = {"FairPVPUI"},
     .answer = {"PBGroupMatchResponse", "group: 2"},
     .effects = {"FairPVPUI.ReceiveMatch(0)"}},
    {.what = "the script starts a fair fight's replay",
     .after = {{"PBFairHomeResponse", "state: 9 win: 2"}},
     .open = {"GodfightmatchUI"},
     .answer = {"PBMatchFightResult", "group: 2 win: 1 pid: 8"},
     .effects = {"GodfightmatchUI.FightRecive()"},
     .then = {{keptReplay, "{9, 1, 0}"},
              {"{game.FairPVPInfo.win, game.arenaFightResult.pid, game.FairPVPismatched}", "{3, 8, true}"}}},
    {.what = "a stand-in's fair fight is only counted",
     .after = {{"PBFairHomeResponse", "state: 9 sub: 1"}},
     .open = {"FairPVPUI", "GodfightmatchUI"},
     .answer = {"PBMatchFightResult", "group: 2"},
     .effects = {"FairPVPUI.RefreshWinnum()"},
     .then = {{"{game.FairPVPInfo.fail, game.FairPVPismatched}", "{1, false}"}}},

    {.what = "the newest log comes first, and the earliest time of all last",
     .open = {"RecordUI", "MainBtnUI"},
     .answer = {"PBOreHomeResponse", "output: 3 logs {time: 5} logs {time: -9223372036854775808} logs {time: 9}"},
     .effects = {"RecordUI.ReceivePBArenaHomeResponse(<List>)", "MainBtnUI.ReceiveOreHomeResponse()"},
     .then = {{"(function(logs) return {logs[0].time, logs[1].time, logs[2].time, game.oreHomeInfo.output} end)("
               "Recorded['RecordUI.ReceivePBArenaHomeResponse'][1])",
               "{9, 5, -9223372036854775808, 3}"}}},
    {.what = "finding ore",
     .open = {"OreUI"},
     .answer = {"PBFindOreResponse", "ore {}"},
     .effects = {"OreUI.FindOreRes(<PBOreInfo>)", "sound findmineral", "send PBOreHomeRequest {}"}},

    {.what = "a refusal still writes the event book",
     .answer = {"PBDartHomeResponse", "result: 'closed' last: 2 inspire: 4"},
     .effects = {"note closed"},
     .then = {{"{game.EventBookinfo.alleventnum[1], game.guwuCount, game.dartHomeInfo.last}", "{2, 4, 0}"}}},
    {.what = "the map sees a started escort once",
     .after = {{"PBStartDartResponse", ""}},
     .given = "assert(game.dartHomeInfo.OrFlag)",
     .open = {"DartUI"},
     .answer = {"PBDartHomeResponse", "inspire: 4"},
     .effects = {"DartUI.ReceivePBDartHomeResponse()", "DartUI.LoadPlayerDart()"},
     .then = {{"{game.dartHomeInfo.OrFlag, game.guwuCounts.playtypenum}", "{false, 10}"}}},
    {.what = "a robbery",
     .open = {"DartUI"},
     .answer = {"PBDartFightResponse", "win: 1 reward {key: 10001 value: 1}"},
     .effects = {"send PBDartHomeRequest {}", "state ARENA"},
     .then = {{keptReplay, "{10, 1, 1}"}}},
    {.what = "a robbery away from the map is dropped", .answer = {"PBDartFightResponse", "win: 1"}},

    {.what = "a standing stand-in with encouragement",
     .answer = {"PBSinglePkResponse", "conrep: 2"},
     .then = {{"{game.tishenInfo.option, game.tishenInfo.encourage, game.tishenInfo.opcl}", "{1, 1, 0}"}}},
    {.what = "no stand-in",
     .answer = {"PBSinglePkResponse", ""},
     .then = {{"{game.tishenInfo.option, game.tishenInfo.encourage, game.tishenInfo.opcl}", "{0, 0, 1}"}}},
    {.what = "a fight in person is replayed",
     .after = {{"PBSinglePkResponse", ""}},
     .answer = {"PBSinglePkFightResult", "win: 1 cdtime: 50 reward {key: 10001 value: 1}"},
     .effects = {"send PBSinglePkRequest {}", "state ARENA"},
     .then = {{keptReplay, "{11, 1, 1}"}, {"game.qunxiancdtime", "50"}}},
    {.what = "a stand-in's fight shows its rewards",
     .after = {{"PBSinglePkResponse", "replace: 1"}},
     .open = {"QunXianLunDaoUI"},
     .answer = {"PBSinglePkFightResult", "reward {key: 10001 value: 1}"},
     .effects = {"reward herb×1", "send PBSinglePkRequest {}"}},
    {.what = "a result before the ladder is known",
     .answer = {"PBSinglePkFightResult", "win: 1"},
     .effects = {"send PBSinglePkRequest {}"}},

    {.what = "the matches left go into the event book",
     .prepare =
         [] {
             // The matches left are this row's value less the day's wins, 10 - 3 = 7, and that is
             // what slot 4 of the event book must show.
             PutGlobals({{34004, 10}});
         },
     .answer = {"PBGodFightHomeResponse", "daywins: 3 pool: 2"},
     .then = {{"{game.EventBookinfo.alleventnum[4], game.GodFightLevel}", "{7, 2}"}}},
    {.what = "the finals replace the ladder",
     .open = {"GodskingportsMasselectionUI"},
     .answer = {"PBGodFightHomeResponse", "players {group: 1 wins: 2} players {group: 2 wins: 1}"},
     .effects = {"close GodskingportsMasselectionUI", "open GodskingsportTaotaiUI"},
     .then = {{"{game.godfightinfo.finalplayers.Count, game.godfightinfo.groupPlayersDic[2].Count}", "{1, 1}"}}},
    {.what = "the day's wins stop at ten, and the script starts the replay",
     .prepare =
         [] {
             // The home answer in .after already reads this row to count the matches left, so it
             // has to be in place before that answer. With daywins at 10, a further win must leave
             // it at 10 while star still moves to 4.
             PutGlobals({{34004, 10}});
         },
     .after = {{"PBGodFightHomeResponse", "daywins: 10"}},
     .open = {"GodskingsportSelectplayerUI", "GodfightmatchUI"},
     .answer = {"PBGodMatchFightResponse", "win: 1 star: 4"},
     .effects = {"GodfightmatchUI.FightRecive()", "close GodskingsportSelectplayerUI"},
     .then = {{keptReplay, "{17, 1, 0}"},
              {"{game.godfightinfo.homeInfo.daywins, game.godfightinfo.homeInfo.star}", "{10, 4}"}}},
    {.what = "a stake's points",
     .answer = {"PBGodPressResponse", "reward {key: 2 value: 5}"},
     .effects = {"reward Unknown ID:502×5"}},
    {.what = "new opponents refill the list held, and open their window",
     .prepare =
         [] {
             // Needed by the home answer in .after, which must come first because the new rank of
             // 8 is written into the homeInfo it creates.
             PutGlobals({{34004, 10}});
             // Three are held and two arrive, so the counts differ. The script keeps a reference
             // named held before the answer; if the handler put a new list in place of refilling
             // this one, held.Count would still be 3 instead of 2.
             HoldOpponents(3);
         },
     .after = {{"PBGodFightHomeResponse", ""}},
     .given = "held = game.godfightinfo.paiweOppos",
     .answer = {"PBGodRefreshOppoResult", "myRank: 8 oppos [{}, {}]"},
     .effects = {"open GodskingsportSelectplayerUI"},
     .then = {{"{game.godfightinfo.homeInfo.rank, held.Count}", "{8, 2}"}}},
    {.what = "an answer without opponents keeps those held",
     .prepare = [] { HoldOpponents(2); },
     .answer = {"PBGodRefreshOppoResult", "cdtime: 5"},
     .effects = {"open GodskingsportSelectplayerUI"},
     .then = {{"{game.godfightinfo.paiweOppos.Count, game.godfightinfo.paiweiRefreshCD}", "{2, 5}"}}},
    {.what = "before the ladder is known, a match is still replayed",
     .open = {"GodfightmatchUI"},
     .answer = {"PBGodMatchFightResponse", "win: 1 star: 4"},
     .effects = {"GodfightmatchUI.FightRecive()"},
     .then = {{keptReplay, "{17, 1, 0}"}, {"game.godfightinfo.homeInfo", "nil"}}},
    {.what = "leaving the ladder's queue ends the cool-down",
     .given = "game.Qunxianfightstate = true game.qunxiancdtime = 5",
     .answer = {"PBSinglePkFightResponse", "type: 0"},
     .effects = {"send PBSinglePkRequest {}"},
     .then = {{"{game.Qunxianfightstate, game.qunxiancdtime}", "{false, 0}"}}},
};
// The prefix sets these runs apart from the other tables run through HandlerCases, so it must stay
// unique within a test program.
INSTANTIATE_TEST_SUITE_P(Pvp, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
