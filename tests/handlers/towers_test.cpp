/*
 * Checks the answers of the solo modes: bought attempts, sweeps, mine maps, card draws and the
 * star climb. Several rows pair an almost empty answer with one that sets a single field, because
 * that field picks the window to open. The fight rows use keptReplay from the shared play cases to
 * see what was stored for the arena.
 */
#include "support/game/play_cases.h"

namespace lantern {
namespace {

// An empty text is a message with every field at its default, so a missing drawId or floor opens
// the home window, and 5 or 1 opens the other one. In the map row, mine 1 goes from free 3 to free
// 2 before the answer about mine 2 arrives; mine 2 was never opened, so the count stays 1 and the
// 2 is kept. The skipped fight repeats key 10001 and must show herb×1 and herb×2, not herb×3. The
// middle number of keptReplay follows win: 1 for the card's fight, 0 for the climb, whose answer
// sets none.
const HandlerCase cases[] = {
    {.what = "bought attempts",
     .answer = {"PBBuyNumberResponse", "type: 1 buyattr: 101"},
     .then = {{"{game.dungeonInfo.DungeonInfoDic[101].num, game.dungeonInfo.DungeonInfoDic[101].buy}", "{0, 1}"}}},
    {.what = "a sweep after its window has closed",
     .answer = {"PBTowerSweepResponse", "rewards {key: 10001 value: 1}"},
     .effects = {"note 10005", "reward herb×1"}},
    {.what = "only an opened map is replaced",
     .after = {{"PBMineHomeResponse", "mines {mid: 1 free: 3}"}, {"PBMineSweepResponse", "info {mid: 1 free: 2}"}},
     .open = {"VanityUI"},
     .answer = {"PBMineSweepResponse", "info {mid: 2}"},
     .effects = {"VanityUI.ReciveVan(<List>)"},
     .then = {{"{game.vanityInfo.myOpenedMinedic.Count, game.vanityInfo.myOpenedMinedic[1].free}", "{1, 2}"}}},
    {.what = "a skipped fight's rewards are not merged",
     .open = {"VanityUI_MapUI"},
     .answer = {"PBMineJumpFightResponse", "rewards {key: 10001 value: 1} rewards {key: 10001 value: 2}"},
     .effects = {"VanityUI_MapUI.Receivefight({<IntIntEntry>, <IntIntEntry>})", "note 10005", "reward herb×1",
                 "reward herb×2"},
     .then = {{"game.min.reward.Count", "2"}}},

    {.what = "no card drawn",
     .answer = {"PBDrawHomeResponse", ""},
     .effects = {"FanPaiPlayHomeUI.ShowHomeInfo(<PBDrawHomeResponse>)", "open FanPaiPlayHomeUI"}},
    {.what = "a card drawn",
     .answer = {"PBDrawHomeResponse", "drawId: 5"},
     .effects = {"FanPaiPlayRomeUI.ShowRomeInfo(<PBDrawHomeResponse>)", "open FanPaiPlayRomeUI"}},
    {.what = "a card's fight",
     .answer = {"PBDrawFightResponse", "win: 1 rewards {key: 10001 value: 1}"},
     .effects = {"state ARENA"},
     .then = {{keptReplay, "{28, 1, 1}"}}},
    {.what = "a floor's points",
     .answer = {"PBDrawAcceptResponse", "rewards {key: 1 value: 5}"},
     .effects = {"reward Unknown ID:501×5"}},
    {.what = "before the climb",
     .answer = {"PBSTowerHomeResponse", ""},
     .effects = {"StarClimbTowerUI.Receive(<PBSTowerHomeResponse>)", "open StarClimbTowerUI"}},
    {.what = "on the first floor",
     .answer = {"PBSTowerHomeResponse", "floor: 1"},
     .effects = {"StarClimbTowerRoomeUI.Receive(<PBSTowerHomeResponse>)", "open StarClimbTowerRoomeUI"}},
    {.what = "a climb's fight",
     .open = {"StarClimbTowerRoomeUI"},
     .answer = {"PBSTowerFightResponse", "reward {key: 10001 value: 1}"},
     .effects = {"StarClimbTowerRoomeUI.ReceiveFight(<PBSTowerFightResponse>)", "state ARENA"},
     .then = {{keptReplay, "{29, 0, 1}"}}},
};
// The header of shared play cases supplies the expression, while the expected triple is written in
// each row.
INSTANTIATE_TEST_SUITE_P(Towers, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
