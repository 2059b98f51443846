/*
 * Checks how hero, skill and team answers update the lists that scripts read. A full list replaces
 * what was there, while a refresh touches only the entries it names, and the rows look at both the
 * changed entries and their neighbours. Chips are counted per hero although the server sends them
 * per chip, which is why some rows read two heroes for one chip.
 */
#include "config/rows/hero.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

void ShareChip() {
    // A copy is changed, not the table's own row. The twin keeps the archer's chip, so using up
    // chip 21103 must bring the count from 4 to 0 for both 20103 and 20105.
    ConfigHero twin = *ConfigHero::Get(world::archer);
    twin.id = 20105;
    PutRow(twin);
}

// Skill entries arrive with keys 3, 1, 2 and end up as 1, 2, 3, so index 0 holds 10 and index 2
// holds 30. Seven teams arrive but six are kept, each at its position in the answer: the one with
// `tid: 7` lands at index 1. A refresh instead searches by `tid`, finds 7 at index 2 and replaces
// the heroes there; formation 5 stays, and so does the team at index 0.
const HandlerCase cases[] = {
    {.what = "the full list starts anew",
     .answer = {"PBHeroListResponse",
                "heros {hid: 20102 attrs: [9, 0, 0, 0, 0]} heros {hid: 5} chips {cid: 21101 num: 4}"},
     .then = {{"game.bagInfo.heroInfoDic[20001].haveThisHero", "false"},
              {"game.bagInfo.heroInfoDic[20102].attrs[0]", "9"},
              {"{game.bagInfo.heroInfoDic[20101].heroChipCount, game.bagInfo.heroInfoDic[20103].heroChipCount}",
               "{4, 0}"}}},
    {.what = "a used-up chip counts for every hero that shares it",
     .prepare = ShareChip,
     .after = {{"PBHeroListResponse", "chips {cid: 21103 num: 4}"}},
     .answer = {"PBRefreshHeroList",
                "heros {hid: 20103 attrs: [1, 0, 0, 0, 0]} chips {cid: 21101 num: 2} chipids: 21103"},
     .then = {{"{game.bagInfo.heroInfoDic[20103].heroChipCount, game.bagInfo.heroInfoDic[20105].heroChipCount}",
               "{0, 0}"},
              {"{game.bagInfo.heroInfoDic[20101].heroChipCount, game.bagInfo.heroInfoDic[20103].haveThisHero}",
               "{2, true}"}}},
    {.what = "skills are sorted",
     .answer = {"PBRefreshHeroSkill", "skills {info {key: 3 value: 30} info {key: 1 value: 10} info {key: 2}}"},
     .then = {{"{game.heroSkillList[0].info[0].value, game.heroSkillList[0].info[2].value}", "{10, 30}"}}},
    {.what = "a level-up is silent once its window has closed",
     .open = {"RoleinfoUI"},
     .answer = {"PBHeroLevelUpResponse"}},
    {.what = "a level-up",
     .open = {"RoleinfoUI_LevelUpUI"},
     .hidden = {"RoleinfoUI"},
     .answer = {"PBHeroLevelUpResponse"},
     .effects = {"RoleinfoUI_LevelUpUI.ReceiveHeroLevelUpResponse()", "RoleinfoUI.ShowLevel()", "sound levelup"}},
    {.what = "an awakening",
     .open = {"RoleinfoUI_AwakeUI"},
     .answer = {"PBHeroAwakeResponse"},
     .effects = {"RoleinfoUI_AwakeUI.ReceiveHeroAwakeResponse()", "AwakeSuccesUI.ShowAwakeInfo()", "open AwakeSuccesUI",
                 "sound heroAwake"}},
    {.what = "teams go by position, and the seventh nowhere",
     .answer = {"PBTeamListResponse",
                "teams {tid: 0} teams {tid: 7 spells: 4} teams {} teams {} teams {} teams {} teams {} spells {id: 2} "
                "reset: 3"},
     .then = {{"{game.teamListInfo.Count, game.teamListInfo[1].tid, game.SpellListInfo.Count, game.Spellreset}",
               "{6, 7, 2, 3}"}}},
    {.what = "a team is refreshed by its id, and keeps its formation",
     .given = "game.teamListInfo[2].tid = 7 game.teamListInfo[2].formation:Add(5)",
     .answer = {"PBRefreshTeamList", "tid: 7 list {hid: 20102}"},
     .then =
         {{"{game.teamListInfo[0].list[0].hid, game.teamListInfo[2].list[0].hid, game.teamListInfo[2].formation[0]}",
           "{20001, 20102, 5}"}}},
};
INSTANTIATE_TEST_SUITE_P(Heroes, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
