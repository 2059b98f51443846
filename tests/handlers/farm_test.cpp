/*
 * Checks how answers about the farm change the session, the windows and what scripts can read.
 * Each row of the table sets up a state, dispatches one answer and lists the expected effects and
 * the values of some Lua expressions. Two records take part, `manorinfo[0]` for the player's own
 * farm and `manorinfo[1]` for a visited one, and several rows check that the answer reached the
 * right one. The rows are run by the `HandlerCases` body in frame_test.cpp.
 */
#include "config/rows/manor.h"
#include "model/manor.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

void PutWishLevel() {
    // The two rows that use this level lie on either side of `harvestNum`: a wish with exp 5 has
    // reached it, one with exp 4 has not.
    PutRows<ConfigManorWish>({{.id = 1, .harvestNum = 5}});
}

void BefriendTwo() {
    // The order matters: the wish at a friend's expects pid 9 at index 1 afterwards. The list has
    // to be there before `.given` runs, since that script asserts `GetFriendIsWish()` for friend
    // 8.
    Session()->manorinfo[0]->friendListInfo->list = {Hold(FriendInfo{.pid = 8}), Hold(FriendInfo{.pid = 9})};
}

// Defined before `cases`, which copies it during static initialisation. The second field's key 3
// is its level, and `fid` counts from 0, so raising `fid: 1` gives level 4.
const AnswerText ownFarm = {"PBManorHomeResponse", "fields {key: 1} fields {key: 3 value: 2} skills {key: 4 value: 1}"};
// These are Lua globals on purpose, because the `.then` expressions run later and could not see
// locals. The space at the end lets a row append more script.
constexpr const char* named = "own, visited, book = game.manorinfo[0], game.manorinfo[1], game.EventBookinfo ";
constexpr const char* slots = "{book.alleventnum[5], book.alleventtype[5], book.alleventnum[6], book.alleventtype[6]}";

// The skill row sends two upgrades. Skill 5 was not learned, so the count stays 1; skill 4 was at
// 1 and ends at 2. When a script has set `GetManorhome`, the answer fills the record and clears
// the flag, but ShopUI stays open and the state does not change. In the wish rows `vid` picks the
// record: without it the own farm gets exp 2, with `vid: 8` the visited one does and `own.iswish`
// stays -1.
const HandlerCase cases[] = {
    {.what = "a friend's farm is entered",
     .prepare = PutWishLevel,
     .given = named,
     .open = {"ShopUI"},
     .answer = {"PBManorHomeResponse", "type: 1 friend: 8 theme: 2 wish {level: 1 exp: 5 nextHarvest: 1}"},
     .effects = {"close ShopUI", "state MANOR"},
     .then = {{"{game.manorinfoshow, game.manorfriendid, visited.theme, own.theme}", "{1, 8, 2, 0}"},
              {slots, "{1, true, 1, true}"}}},
    {.what = "a script wants only the record",
     .prepare = PutWishLevel,
     .given = std::string(named) + "GameManager.Instance.GetManorhome = true",
     .open = {"ShopUI"},
     .answer = {"PBManorHomeResponse", "iswish: 1 wish {level: 1 exp: 4 nextHarvest: 1}"},
     .then = {{"{own.iswish, GameManager.Instance.GetManorhome}", "{1, false}"}, {slots, "{0, false, 0, true}"}}},
    {.what = "an unknown slot closes nothing",
     .open = {"ShopUI"},
     .answer = {"PBManorHomeResponse", "type: 2"},
     .effects = {"error"}},
    {.what = "a boost",
     .given = named,
     .open = {"Manor_FarmUI"},
     .answer = {"PBManorOperationResponse", "wuguend: 77"},
     .effects = {"Manor_FarmUI.SetBuftime()"},
     .then = {{"own.wuguend", "77"}}},
    {.what = "a new theme loads the farm again",
     .given = named,
     .open = {"Manor_FarmUI"},
     .answer = {"PBManorOperationResponse", "type: 1 value: 3"},
     .effects = {"close Manor_FarmUI", "state MANOR"},
     .then = {{"own.theme", "3"}}},
    {.what = "only a learned skill rises",
     .after = {ownFarm, {"PBManorOperationResponse", "type: 2 value: 5"}},
     .given = named,
     .open = {"Manor_SkillUI"},
     .answer = {"PBManorOperationResponse", "type: 2 value: 4"},
     .effects = {"Manor_SkillUI.FreshInfo(4)"},
     .then = {{"{own.skills.Count, own:GetManorSkills()[4]}", "{1, 2}"}}},
    {.what = "a wish at home",
     .given = named,
     .open = {"Manor_WindmillUI", "Manor_FriendUI"},
     .answer = {"PBManorWishResponse", "info {exp: 2} reward {key: 10001 value: 1}"},
     .effects = {"Manor_WindmillUI.ShowInfo()", "Manor_FriendUI.ChangePreState(false)", "reward herb×1",
                 "sound Divine"},
     .then = {{"{own.wish.exp, own.iswish, visited.iswish}", "{2, 1, -1}"}}},
    {.what = "a wish at a friend's",
     .prepare = BefriendTwo,
     .given = std::string(named) + "visited.friend = 8 assert(visited:GetFriendIsWish())",
     .open = {"Manor_FriendUI"},
     .answer = {"PBManorWishResponse", "vid: 8 info {exp: 2}"},
     .effects = {"Manor_FriendUI.ChangePreState(true)"},
     .then = {{"{visited.wish.exp, own.iswish, visited:GetFriendIsWish(), own:GetFriendListInfo()[1].pid}",
               "{2, -1, false, 9}"}}},
    {.what = "a field rises",
     .after = {ownFarm},
     .given = named,
     .open = {"Manor_FarmUI", "Manor_PlantUI"},
     .answer = {"PBManorFieldResponse", "fid: 1"},
     .effects = {"Manor_FarmUI.SetLevel(1)", "Manor_PlantUI.ShowInfo(1)"},
     .then = {{"own:GetFiledInfo()[1].level", "4"}}},
    {.what = "planting, with no scene",
     .after = {ownFarm},
     .given = named,
     .open = {"Manor_PlantUI"},
     .answer = {"PBManorFieldResponse", "type: 1 fid: 0 crop: 3"},
     .effects = {"close Manor_PlantUI", "note 34020"},
     .then = {{"own.fields[0].crop", "3"}}},
    {.what = "a harvest",
     .given = named,
     .open = {"Manor_FarmUI"},
     .answer = {"PBManorHarvestResponse", "nextTime: 9 shows {key: 1} reward {key: 10001 value: 2}"},
     .effects = {"Manor_FarmUI.ShowInfo()", "reward herb×2"},
     .then = {{"{own.updatestate, own.nextTime, own.shows.Count}", "{true, 9, 1}"}}},
    {.what = "the wish's harvest opens its window",
     .open = {"Manor_WindmillUI"},
     .answer = {"PBManorWishHarvestResponse", "info {level: 2}"},
     .effects = {"Manor_WindmillUI.ShowInfo()", "Manor_WindmillRewardUI.ShowInfo(<PBManorWishHarvestResponse>)",
                 "open Manor_WindmillRewardUI"},
     .then = {{"game.manorinfo[0].wish.level", "2"}}},
    {.what = "but does not refresh it",
     .open = {"Manor_WindmillRewardUI"},
     .answer = {"PBManorWishHarvestResponse", "reward {key: 10001 value: 2}"},
     .effects = {"reward herb×2"}},
};
// The prefix must differ from those in the other files that instantiate `HandlerCases`, since
// googletest tells the instances apart by it.
INSTANTIATE_TEST_SUITE_P(Farm, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
