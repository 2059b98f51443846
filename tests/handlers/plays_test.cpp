/*
 * Checks the answers of the separate plays: dungeons, arena, world boss, encouragement,
 * cool-downs, the mine and the fairyland. Many of these handlers write to shared session state,
 * such as guwuCounts, Worldbossinfo and the event book, and then tell whichever of their windows
 * is open. Cases therefore often send the same answer with and without a window, or after another
 * answer, to show which part depends on what. Config rows are put in by .prepare where the outcome
 * rests on them.
 */
#include "config/rows/dungeon.h"
#include "config/rows/play.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

// Three cases share this answer. Without the window it is only noted, with the window it becomes a
// replay, and with Istishen at 1 the window and the reward are shown instead. It names no win, yet
// the replay expects win to be 1.
const AnswerText bossFought = {"PBWBossFightResponse", "rank: 3 ranks {pid: 1} rewards {key: 1002 value: 5}"};
// Two cells here and one from the next tier give the 3 that the adding-up case expects.
const AnswerText firstTier = {"PBMineHomeResponse", "info {mid: 1 cell: [1, 2]}"};

// Puts in four plays that differ in level, weekday and hour, so that each reason for being
// unavailable has a play of its own and the sorted order shows how the reasons rank.
void PutPlays() {
    // One entry for each day of the week; a shorter list would make the look-up of a later day
    // fail.
    const List<int> everyDay = {1, 1, 1, 1, 1, 1, 1};
    // Play 1 fails on its level of 99, 2 on the weekday, 3 on the hour, and 4 can be played now.
    // The tlimit entries hence come out as 4, 3, 2, 1. The battle list comes out as 2, 3, 4, 1:
    // there play 1 is last too, but being open now does not move 4 ahead. At player level 1 both 3
    // and 1 are locked, and 1 leads because its hour has come.
    PutRows<ConfigPlay>(
        {{.id = 1, .weekOpen = everyDay, .openTime = {"11:00:00"}, .keep = 120, .level = 99},
         {.id = 2, .weekOpen = {1, 0, 0, 0, 0, 0, 0}, .openTime = {"11:00:00"}, .keep = 120, .level = 1},
         {.id = 3, .weekOpen = everyDay, .openTime = {"20:00:00"}, .keep = 120, .level = 2},
         {.id = 4, .weekOpen = everyDay, .openTime = {"11:00:00"}, .keep = 120, .level = 2}});
}

// Recorded is indexed by argument from 1, and the lists in it from 0, so Told(2, 0) is the first
// entry of the second list. In the arena case the second log has time 1, so the one of 5000000000,
// which needs more than 32 bits, leads. In the last case the index goes past a 32-bit mask: 33
// wraps to 33 - 32 = 1, and 1 << 1 gives 2. The guild tower case compares with the current time
// itself, so it needs a clock that stands still between the answer and the check.
const HandlerCase cases[] = {
    {.what = "a sweep counts as plays",
     .open = {"DungeonUI"},
     .answer = {"PBDungeonSweepResponse", "type: 1 fid: 101 num: 2"},
     .effects = {"DungeonUI.RefreshCoin()"},
     .then = {{"game.dungeonInfo.DungeonInfoDic[101].num", "3"}}},
    {.what = "an elite star box",
     .open = {"DungeonUI", "DungeonUI_BigBoxPanel"},
     .answer = {"PBStarRewardResponse", "type: 27 chapter: 3 rid: 2 rewards {key: 1 value: 5}"},
     .effects = {"DungeonUI_BigBoxPanel.ReceivePBStarRewardResponse()", "reward Unknown ID:501×5", "sound get"},
     .then = {{"game.eliteDungeonInfo.starRewardList[0]", R"("3-2")"}}},
    {.what = "the hall lists what can be played now first",
     .prepare = PutPlays,
     .given = "function Told(list, i) return Recorded['ChallengeUI.ReceivePBPlayHomeResponse'][list][i] end",
     .open = {"ChallengeUI"},
     .answer = {"PBPlayHomeResponse",
                "battle: [4, 1, 3, 2] tlimit {key: 1} tlimit {key: 2} tlimit {key: 3} tlimit {key: 4}"},
     .effects = {"ChallengeUI.ReceivePBPlayHomeResponse(<List>, <List>, <List>)"},
     .then = {{"{Told(1, 0), Told(1, 1), Told(1, 2), Told(1, 3)}", "{2, 3, 4, 1}"},
              {"{Told(2, 0).key, Told(2, 1).key, Told(2, 2).key, Told(2, 3).key}", "{4, 3, 2, 1}"}}},
    {.what = "among locked plays too, what is open now leads",
     .prepare = PutPlays,
     .given = "game.player.level = 1",
     .open = {"ChallengeUI"},
     .answer = {"PBPlayHomeResponse", "tlimit {key: 3} tlimit {key: 1}"},
     .effects = {"ChallengeUI.ReceivePBPlayHomeResponse(<List>, <List>, <List>)"},
     .then = {{"Recorded['ChallengeUI.ReceivePBPlayHomeResponse'][2][0].key", "1"}}},
    {.what = "the gold dungeon's row goes by its level",
     .prepare =
         [] {
             // Ids and levels differ on purpose: level 30 must lead to row 7, and a look-up of 30
             // as an id would find nothing. The session then keeps the row's id in
             // goldDungeonFightInfo.level, not the 30 from the answer.
             PutRows<ConfigDunMoney>({{.id = 6, .level = 20}, {.id = 7, .level = 30}});
         },
     .open = {"GoldDungeonUI"},
     .answer = {"PBDunMoneyHomeResponse", "level: 30 num: 2"},
     .effects = {"GoldDungeonUI.ShowInfo(7, 2)"},
     .then = {{"{game.goldDungeonFightInfo.level, game.EventIdArray[0]}", "{7, 3}"}}},
    {.what = "the arena's log is newest first",
     .open = {"RecordUI", "PvPUI"},
     .answer = {"PBArenaHomeResponse", "best: 4 logs {time: 1} logs {time: 5000000000}"},
     .effects = {"RecordUI.ReceivePBArenaHomeResponse(<List>)"},
     .then = {{"{Recorded['RecordUI.ReceivePBArenaHomeResponse'][1][1].time, game.pvpBestRank}", "{1, 0}"}}},
    {.what = "encouragement against the boss",
     .answer = {"PBEncourageResponse", "play: 5"},
     .effects = {"note 21004"},
     .then = {{"{game.guwuCounts.guwucount, game.Worldbossinfo.Rousingnum, game.guwuCounts.playtypenum}",
               "{1, 1, 0}"}}},
    {.what = "encouragement of the escort",
     .open = {"ArmyTwoerGuwuUI", "QunXianLunDaoUI"},
     .answer = {"PBEncourageResponse", "play: 10"},
     .effects = {"ArmyTwoerGuwuUI.Showguwuinfo()", "note 21004"},
     .then = {{"{game.guwuCount, game.guwuCounts.playtypenum}", "{1, 10}"}}},
    {.what = "fighting on with encouragement",
     .answer = {"PBReplaceResponse", "play: 5 option: 1 opcl: 0 encourage: 1"},
     .then = {{"{game.Worldbossinfo.conrep, game.Worldbossinfo.Istishen}", "{2, 0}"}}},
    {.what = "an unknown switch leaves the stand-in",
     .after = {{"PBReplaceResponse", "play: 5"}},
     .answer = {"PBReplaceResponse", "play: 5 opcl: 2"},
     .then = {{"game.Worldbossinfo.Istishen", "1"}}},
    {.what = "the guild tower's cool-down ends now",
     .answer = {"PBRemoveCdTimeResponse", "play: 14"},
     .then = {{"game.armygrouptowerinfo.towerinfo.cd == CommonFunManager.GetSynNowTime()", "true"}}},
    {.what = "the ladder's cool-down ends, known or not",
     .open = {"GodskingportsMasselectionUI"},
     .answer = {"PBRemoveCdTimeResponse", "play: 17"},
     .effects = {"GodskingportsMasselectionUI.ReceiveClearcd()"},
     .then = {{"game.godfightinfo.homeInfo", "nil"}}},
    {.what = "without its window a boss fight is only noted",
     .answer = bossFought,
     .then = {{"{game.Worldbossinfo.myrank, game.Worldbossinfo.ranksInfoDic[1].pid}", "{3, 1}"}}},
    {.what = "the player's own boss fight is replayed as won",
     .open = {"WorldBossUI"},
     .answer = bossFought,
     .effects = {"state ARENA"},
     .then = {{"{game.CurrentFightType, game.arenaFightResult.win, game.arenaFightResult.rewards.Count}",
               "{5, 1, 1}"}}},
    {.what = "a stand-in's is not",
     .given = "game.Worldbossinfo.Istishen = 1",
     .open = {"WorldBossUI"},
     .answer = bossFought,
     .effects = {"WorldBossUI.ReceiveFightinfo()", "reward coins×5"}},
    {.what = "a map under way is reloaded",
     .open = {"VanityUI", "VanityUI_MapUI"},
     .answer = firstTier,
     .effects = {"VanityUI_MapUI.Loadinfo()"},
     .then = {{"game.EventBookinfo.alleventnum[13]", "1"}}},
    {.what = "cells add up over the tiers, and the last leads back to the list",
     .after = {firstTier},
     .open = {"VanityUI_MapUI"},
     .answer = {"PBMineNextTierResponse", "info {cell: 3}"},
     .effects = {"close VanityUI_MapUI", "open VanityUI"},
     .then = {{"game.min.cell.Count", "3"}}},
    {.what = "a refused map leads back too",
     .open = {"VanityUI_MapUI"},
     .answer = {"PBMineIntoResponse", "result: 'shut'"},
     .effects = {"close VanityUI_MapUI", "open VanityUI", "note shut"}},
    {.what = "the fairyland is entered from its window",
     .open = {"FairylandUI_HomeUI"},
     .answer = {"PBVisionalHomeResponse", "addnum: 2"},
     .effects = {"scene FAIRYLAND"},
     .then = {{"{game.guwuCounts.guwucount, game.guwuCounts.playtypenum}", "{2, 7}"}}},
    {.what = "a reward's bit wraps",
     .answer = {"PBVisionalRewardResponse", "type: 1 index: 33"},
     .then = {{"game.fairylandInfo.starReward", "2"}}},
};
INSTANTIATE_TEST_SUITE_P(Plays, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
