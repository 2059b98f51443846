/*
 * Checks the answers about growing heroes, along with achievements, fashion and flowers. The rows
 * look mainly at which window is told and which sound is played, and at what must not happen: no
 * empty refund, no second announcement, no change of fashion. They use the same table form and
 * test body as the other handler tests.
 */
#include "config/rows/hero_growth.h"
#include "support/game/play_cases.h"

namespace lantern {
namespace {

// The answer's `level` is a row id, not a level. Both rows have level 6, so only `step` separates
// the last star (61) from the first awakening (62).
void PutAscent() {
    PutRows<ConfigHeroFlyUp>({{.id = 61, .level = 6, .step = 1}, {.id = 62, .level = 6, .step = 2}});
}

// A refund without a value counts as 0 and is dropped, so only the two herbs remain.
const HandlerCase cases[] = {
    {.what = "a combined hero is shown",
     .answer = {"PBHeroCombineResponse", "hid: 20103"},
     .effects = {"ShowBoxModelUI.ShowHero(20103)", "open ShowBoxModelUI"},
     .then = {{"game.CurGetCardState", "-1"}}},
    {.what = "the last star",
     .prepare = PutAscent,
     .open = {"HeroFlyUpJinjieUI"},
     .answer = {"PBHeroFlyUpResponse", "hid: 20001 level: 61"},
     .effects = {"HeroFlyUpJinjieUI.ShowRefresh(20001, 61)", "sound heroStar"}},
    {.what = "the first awakening",
     .prepare = PutAscent,
     .open = {"HeroFlyUpJinjieUI"},
     .answer = {"PBHeroFlyUpResponse", "hid: 20001 level: 62"},
     .effects = {"HeroFlyUpJinjieUI.CreatRefresh(20001, 62)", "sound heroAwake"}},
    {.what = "empty refunds are left out",
     .answer = {"PBJewelRebornResponse", "receive {key: 30001} receive {key: 10001 value: 2}"},
     .effects = {"reward herb×2"}},
    {.what = "an achievement is announced",
     .answer = {"PBAchieveFinishInform", "cfgid: 4"},
     .effects = {"CompleteAchieveUI.ShowNowComplete(4)", "open CompleteAchieveUI"},
     .then = {{"{game.HaveCompletedAchievement[0], game.RedStateDic[16], game.IsJudgeAchieveRed}", "{4, true, true}"}}},
    {.what = "but only once",
     .given = "game.HaveCompletedAchievement:Add(4)",
     .answer = {"PBAchieveFinishInform", "cfgid: 4"},
     .then = {{"game.IsJudgeAchieveRed", "false"}}},
    {.what = "operation 2 keeps the worn fashion",
     .after = {{"PBPlayerFashionResponse", "fashion: 3"}},
     .open = {"FashionUI"},
     .answer = {"PBPlayerFashionResponse", "operation: 2 fashion: 4"},
     .then = {{"game.player.attrs[9]", "3"}}},
    {.what = "flowers refresh the open friend list",
     .open = {"FriendUI"},
     .answer = {"PBSendRoseResponse", "pid: 8"},
     .effects = {"note 14007", "send PBFriendListRequest {}"}},
};
INSTANTIATE_TEST_SUITE_P(Growth, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
