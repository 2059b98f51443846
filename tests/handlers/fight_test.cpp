/*
 * Checks what happens when a fight starts, ends or is replayed. The table sends the start, end and
 * record answers for different fight types and compares the windows opened, the state switched to
 * and the session values left behind. An end answer carries little more than its type, so the rows
 * first put the running fight into the session: its chapter, dungeon, turn count and whether it
 * was won. A separate test covers the random seed, which the table's Lua expressions don't read.
 */
#include "battle/setup/fight_info.h"
#include "battle/setup/fight_manager.h"
#include "config/rows/dungeon.h"
#include "config/rows/task.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

// Sets up a fight in dungeon 103, the one with the box and the one that task 1005 names in
// `param`. Five turns still count as flawless; the row for a slow win raises the count to 6 and
// gets no box.
void PutBoxAndTask() {
    PutRow(ConfigChapter{.id = 1, .dun = {101, 102, 103}, .dunBox = {103}, .dunShowBox = {1}});
    PutRow(ConfigTask{.id = 1005, .finish = 1, .param = {0, 103, 1}});
    // The end answer doesn't name its dungeon, so the handler has to take it from these two ids.
    Session()->CurrentFightChapterID = 1;
    Session()->CurrentFightDungeonID = 103;
    Session()->fightInfo->turnCount = 5;
}

const AnswerText dungeonEnded = {"PBEndFightResponse", "type: 1"};
// The gold dungeon's row picks these out by index to add its note, so it depends on there being
// two entries in this order.
const Effects resultShown = {"FightResultUI.ReceivePBEndFightResponse(<PBEndFightResponse>, {})", "open FightResultUI"};

// `CurDungeonID` shows whether a fight was saved: it is 103 after the win and still 102 after the
// loss. A slow win without the task clears `HomeStateFlag`, while a loss leaves 'PackUI' in it. In
// the minesweeper row the map already holds 2 of item 1001, so the fight's 5 make 7, and item 1002
// is appended as a new entry; `showAward` lists the fight's own 5 alone.
const HandlerCase cases[] = {
    {.what = "a dungeon starts",
     .open = {"WaitingUI", "DungeonUI", "EliteDungeonUI"},
     .answer = {"PBStartFightResponse", "other: 1"},
     .effects = {"close DungeonUI", "close WaitingUI", "state BATTLE"}},
    {.what = "the world boss comes later",
     .answer = {"PBStartFightResponse", "other: 5"},
     .then = {{"game.CurrentFightType", "5"}}},
    {.what = "a tower fight needs its floor", .answer = {"PBStartFightResponse", "other: 3"}, .effects = {"error"}},
    {.what = "a flawless first win opens the box and leads on to the task",
     .prepare = PutBoxAndTask,
     .after = {{"PBTaskListResponse", "type: 1 tasks {tid: 1005}"}},
     .answer = dungeonEnded,
     .effects = resultShown,
     .then = {{"{game.CurrentFightHaveOpenBoxAnim, game.HomeStateFlag, game.player.CurDungeonID}",
               R"({true, "DungeonUI", 103})"}}},
    {.what = "a slow win does not",
     .prepare = PutBoxAndTask,
     .given = "game.fightInfo.turnCount = 6 game.HomeStateFlag = 'PackUI'",
     .answer = dungeonEnded,
     .effects = resultShown,
     .then = {{"{game.CurrentFightHaveOpenBoxAnim, game.HomeStateFlag}", R"({false, ""})"}}},
    {.what = "nor does a second flawless one",
     .prepare =
         [] {
             PutBoxAndTask();
             // Saving beforehand makes the coming win the second one. It has to follow the setup,
             // which says which dungeon is being fought.
             Session()->SaveFightInfo();
         },
     .answer = dungeonEnded,
     .effects = resultShown,
     .then = {{"game.CurrentFightHaveOpenBoxAnim", "false"}}},
    {.what = "a loss saves nothing",
     .prepare = PutBoxAndTask,
     .given = "game.fightInfo.isWin = false game.HomeStateFlag = 'PackUI'",
     .answer = dungeonEnded,
     .effects = {"open FightResultUI_FailPanel"},
     .then = {{"{game.HomeStateFlag, game.player.CurDungeonID}", R"({"PackUI", 102})"}}},
    {.what = "a refusal in the city is only a note",
     .state = GameStatus::HOME,
     .answer = {"PBEndFightResponse", "result: 'cheat'"},
     .effects = {"note cheat"}},
    {.what = "the gold dungeon has its result even when lost",
     .given = "game.fightInfo.isWin = false",
     .answer = {"PBEndFightResponse", "type: 2"},
     .effects = {resultShown[0], resultShown[1], "note 12002"}},
    {.what = "the damage is keyed by hero",
     .prepare = [] { DamageTally(FightManager::Instance().DamDic()).Set(world::lead, 70); },
     .answer = {"PBEndFightResponse", "type: 7"},
     .effects = {"FightResultUI_pvp.ReceiveFairyLandEndFight({[20001] = 70}, {})", "open FightResultUI_pvp"}},
    {.what = "a tower floor settled from the city",
     .state = GameStatus::HOME,
     .hidden = {"TowerUI"},
     .answer = {"PBEndFightResponse", "type: 3 rewards {key: 1002 value: 5}"},
     .effects = {"TowerUI.ReceiveFight()", "note 10005", "reward coins×5"}},
    {.what = "a minesweeper fight adds to the map's rewards and goes home",
     .after = {{"PBMineHomeResponse", "info {reward {key: 1001 value: 2}}"}},
     .state = GameStatus::BATTLE,
     .answer = {"PBEndFightResponse", "type: 6 rewards {key: 1001 value: 5} rewards {key: 1002 value: 1}"},
     .effects = {"state HOME"},
     .then = {{"{game.min.reward[0].value, game.min.reward[1].key, game.vanityInfo.showAward[0].value}",
               "{7, 1002, 5}"}}},
    {.what = "an arena match is replayed",
     .answer = {"PBPVPFightResponse", "type: 4 win: 1 rank: 9 rewards {key: 1002} recordInfo {turnList {}}"},
     .effects = {"state ARENA"},
     .then = {{"{game.CurrentFightType, game.arenaFightResult.rank, game.arenaFightResult.rewards.Count, "
               "game.arenaFightResult.recordTurnList.Count}",
               "{4, 9, 1, 1}"}}},
    {.what = "a stored fight is replayed",
     .open = {"RecordUI"},
     .answer = {"PBFightRecordResponse", "type: 13"},
     .effects = {"close RecordUI", "state ARENA"}},
    {.what = "but not one of any type",
     .open = {"RecordUI"},
     .answer = {"PBFightRecordResponse", "type: 9"},
     .effects = {"close RecordUI"}},
};
INSTANTIATE_TEST_SUITE_P(Fights, HandlerCases, testing::ValuesIn(cases));

using FightHandlers = HandlerTest;

TEST_F(FightHandlers, TheSeedIsSignExtended) {
    // A negative seed is needed, as a positive one widens to the same number either way. Filled
    // with zeros from 32 bits, -5 would become 4294967291, and the battle's random sequence would
    // differ.
    Dispatch({"PBStartFightResponse", "seed: -5 other: 1"});
    EXPECT_EQ(FightManager::Instance().Random().Seed(), SyncRandom(int64_t{-5}).Seed());
}

}  // namespace
}  // namespace lantern
