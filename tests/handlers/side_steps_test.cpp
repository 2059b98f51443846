// A check that a handler runs on the way, such as a red point, never costs the message: every entry is stored and every
// window told, and the check's error is logged.

#include "config/rows/dungeon.h"
#include "config/rows/guild.h"
#include "config/rows/jewel.h"
#include "config/rows/play.h"
#include "config/rows/server_start.h"
#include "features/common/features.h"
#include "support/game/handler_test.h"
#include "support/game/play_cases.h"

namespace lantern {
namespace {

/// The player holds office 1, which leads the guild's activities, in a guild fit for battle. `broken` is a play whose
/// week the tables lack.
void PutGuild(int broken) {
    LockEventBook();
    // The id matches job 1 of the member in guildHome; without this row the office could not be
    // looked up, and the check would fail before it reached the play.
    PutRow(ConfigGuildOffice{.id = 1, .join = 1, .openActivity = 1});
    // weekOpen stays empty, so asking for today's entry raises the "index 2 is outside a list of
    // 0" that the cases using this set-up expect in the log.
    PutRow(ConfigPlay{.id = broken});
    // Both rows are needed to get past the check of the guild's fitness and on to the week. The
    // case that leaves them out logs the lack of row 30002 instead.
    PutGlobals({{30001, 0}, {30002, 0}});
}

// One answer serves several cases, so that what differs between them is the tables: the same guild
// home fails at the sign-up, the feast, the fitness or the tower depending on which rows are
// there.
const AnswerText guildHome = {"PBGuildHomeResponse",
                              "info {name: 'Owls' builds: 1 attrs: [0, 0]} member {pid: 7 job: 1}"};

const HandlerCase cases[] = {
    {.what = "a full bag whose first jewel cannot be judged is stored whole, and the later jewels judged",
     .prepare =
         [] {
             // Lets the jewel check run at all; without the row it would stop at the look-up of
             // the feature and never reach jewel 13.
             PutRow(ConfigSystemOpen{.id = Feature::jewelLevels});
             // This row is here so that the gems' check finds it. The next case leaves it out and
             // gets "ConfigSystemOpen has no row 12", an error that would otherwise mix with the
             // jewel's.
             PutRow(ConfigSystemOpen{.id = Feature::gems, .open = 99});
             // The costs are zero, so a lack of experience cannot keep jewel 14 from being judged
             // fit to level up.
             PutRow(ConfigJewelLevelUp{.level = 1, .exp = {0, 0, 0}});
         },
     .answer = {"PBBagResponse", R"(items {bid: 10002 num: 1}
         jewels {uid: 13 bid: 30001 use {key: 0 value: 20001}}
         jewels {uid: 14 bid: 30001 attrs: [1, 0, 0, 0] use {key: 0 value: 20001}}
         equips {uid: 5 bid: 40001} runes {uid: 24 bid: 110001} gems {bid: 50002 num: 1}
         capacity: [200, 80, 150, 60])"},
     .then = {{"{game.bagInfo.allPropInfo[10002].num, game.bagInfo.allJewelinfodic[13].uid, "
               "game.bagInfo.allJewelinfodic[14].uid, game.bagInfo.allEquipInfo[5].uid, "
               "game.bagInfo.allRuneinfoodic[24].uid, game.bagInfo.allGemInfo[50002].num}",
               "{1, 13, 14, 5, 24, 1}"},
              {"{game.bagInfo.propmax, game.bagInfo.jewelmax, game.bagInfo.equipmax, game.bagInfo.runemax}",
               "{200, 80, 150, 80}"},
              {"game.RedStateDic[30]", "true"}},
     .logged = "index 0 is outside a list of 0"},
    {.what = "nor does the gems' check end the full bag",
     .answer = {"PBBagResponse", "gems {bid: 50002 num: 1}"},
     .then = {{"game.bagInfo.allGemInfo[50002].num", "1"}},
     .logged = "ConfigSystemOpen has no row 12"},
    {.what = "new equipment that cannot be offered is stored and shown",
     .prepare =
         [] {
             // These rows let the check get as far as the team, which .given has emptied. The
             // error is then "no position" and not a missing row, and the gem that follows the
             // equipment in the answer must still be stored.
             PutGlobals({{2008, 1}, {2009, 99}});
         },
     .given = "game.teamListInfo[0].list:Clear()",
     .open = {"MainBtnUI", "PackUI"},
     .answer = {"PBRefreshBag", "equips {uid: 5 bid: 40001} gems {bid: 50002 num: 1}"},
     .effects = {"PackUI.RefreshEquip(5)"},
     .then = {{"{game.bagInfo.allEquipInfo[5].uid, game.bagInfo.allGemInfo[50002].num}", "{5, 1}"}},
     .logged = "no position"},

    {.what = "friends with gifts are kept when the gift limit cannot be read",
     .given = "game.player.level = 101",
     .open = {"FriendUI", "MainBtnUI"},
     .answer = {"PBFriendListResponse", "type: 1 list {pid: 5}"},
     .effects = {"FriendUI.ReceivePBFriendListResponse(<PBFriendListResponse>)", "MainBtnUI.ShowGiftBtninfo()"},
     .then = {{"game.giftFriendDic.Count", "1"}},
     .logged = "ConfigLevelUp has no row 101"},
    {.what = "a present whose red points cannot be worked out",
     .hidden = {"FriendUI"},
     .answer = {"PBFriendPresentResponse", ""},
     .effects = {"FriendUI.ReceivePBFriendPresentResponse(<PBFriendPresentResponse>)"},
     .logged = "ConfigHeroPosDeblock has no row 2"},

    {.what = "a guild home whose battle sign-up cannot be judged",
     .prepare = [] { PutGuild(static_cast<int>(FightType::THEGUILDWAR)); },
     .open = {"MainBtnUI", "Guild_SupplyUI"},
     .answer = guildHome,
     .effects = {"Guild_SupplyUI.ShowInfo()", "Guild_SupplyUI.ShowInfo()", "send PBGuildAppliesRequest {}",
                 "send PBGBattleHomeRequest {}"},
     .then = {{"game.myguildInfo.info.name", R"("Owls")"}},
     .logged = "index 2 is outside a list of 0"},
    {.what = "a guild home whose feast cannot be judged",
     .prepare = [] { PutGuild(PlayId::guildFeast); },
     .open = {"Guild_SupplyUI"},
     .answer = guildHome,
     .effects = {"Guild_SupplyUI.ShowInfo()", "send PBGuildAppliesRequest {}"},
     .logged = "index 2 is outside a list of 0"},
    {.what = "a guild home whose fitness for battle cannot be judged",
     .prepare =
         [] {
             // This repeats PutGuild's steps without its two global rows, because the missing row
             // 30002 is the very error wanted here.
             LockEventBook();
             PutRow(ConfigGuildOffice{.id = 1, .join = 1, .openActivity = 1});
             // Seven entries let today's look-up succeed, unlike the empty week of PutGuild, so
             // the check goes on to the guild's fitness and fails there. No PBGBattleHomeRequest
             // is expected in this case.
             PutRow(ConfigPlay{.id = static_cast<int>(FightType::THEGUILDWAR), .weekOpen = {0, 0, 0, 0, 0, 0, 0}});
         },
     .open = {"MainBtnUI", "Guild_SupplyUI", "GuildUI"},
     .answer = guildHome,
     .effects = {"Guild_SupplyUI.ShowInfo()", "Guild_SupplyUI.ShowInfo()", "GuildUI.Showpeoplecount()",
                 "GuildUI.ShowInfo()", "GuildUI.SetGuildSalaryRed(false)", "send PBGuildAppliesRequest {}"},
     .logged = "ConfigGlobal has no row 30002"},
    {.what = "a guild-war home whose sign-up day cannot be judged",
     .prepare =
         [] {
             LockEventBook();
             // Without a week the sign-up day cannot be read. The main window is still told, with
             // false for its second argument, and the entry window is still shown.
             PutRow(ConfigPlay{.id = static_cast<int>(FightType::PENGLAI)});
         },
     .open = {"MainBtnUI", "PenglaiUI_EnterUI"},
     .answer = {"PBGBattleHomeResponse", "apply: 1"},
     .effects = {"MainBtnUI.ReceivePenglaiHome(0, false)", "PenglaiUI_EnterUI.ShowInfo()", "note 28009"},
     .logged = "index 2 is outside a list of 0"},
    {.what = "a god-fight home whose count of matches cannot be read",
     .open = {"GodskingportsMasselectionUI"},
     .answer = {"PBGodFightHomeResponse", "daywins: 3 pool: 2"},
     .effects = {"GodskingportsMasselectionUI.ShowmyRankinfo()"},
     .then = {{"game.GodFightLevel", "2"}},
     .logged = "ConfigGlobal has no row 34004"},
    {.what = "a kill-star fight whose reward limit cannot be read is still replayed",
     .given = "game.killStarRewardCount = 1",
     .answer = {"PBTeamStartFightResponse", "teamType: 2 win: 0 recordInfo {turnList {}}"},
     .effects = {"state ARENA"},
     .then = {{keptReplay, "{16, 0, 0}"}},
     .logged = "ConfigGlobal has no row 35001"},
    {.what = "an event that the main screen cannot be told of",
     .prepare = [] { PutRow(ConfigDunMoney{.id = 7, .level = 30}); },
     .open = {"MainBtnUI", "GoldDungeonUI"},
     .answer = {"PBDunMoneyHomeResponse", "level: 30 num: 2"},
     .effects = {"GoldDungeonUI.ShowInfo(7, 2)"},
     .then = {{"{game.EventBookinfo.alleventnum[2], game.goldDungeonFightInfo.level}", "{2, 7}"}},
     .logged = "ConfigSystemOpen has no row 35"},
    {.what = "a guild tower whose opening cannot be judged",
     .prepare = [] { PutGuild(PlayId::guildTower); },
     .after = {guildHome},
     .open = {"ArmygroupTowerOpenUI"},
     .answer = {"PBGTowerHomeResponse", "state: 0"},
     .effects = {"ArmygroupTowerOpenUI.Receivehomeinfo(1)"},
     .logged = "index 2 is outside a list of 0"},

    {.what = "an open-server event whose days cannot be judged",
     .prepare = [] { PutRow(ConfigServerStart{.id = 2}); },
     .open = {"MainBtnUI"},
     .answer = {"PBServerStartResponse", fmt::format("infos {{tid: 1}} endtime: {}", world::now)},
     .effects = {"MainBtnUI.ShowOpenServerBtn(true)", "MainBtnUI.ShowRedPoint()"},
     .then = {{"game.ServerStartHomeinfo.infosdic.Count", "1"}},
     .logged = "ConfigServerStart has no row 1"},
    {.what = "activities whose red points cannot be worked out",
     .open = {"ActivitiesShowUI", "MainBtnUI"},
     .answer = {"PBActivityHomeResponse", "activities {aid: 1 plan: 1 type: 14}"},
     .effects = {"ActivitiesShowUI.ReceiveActivitiesHome()", "MainBtnUI.SetPayBtnFalse()"},
     .then = {{"game.activityinfo.allActivityInfodic.Count", "1"}},
     .logged = "ConfigGlobal has no row 40001"},
    {.what = "achievements of which one is unknown",
     .open = {"AchievementUI", "MainBtnUI"},
     .answer = {"PBAchieveHomeResponse", "achieve {cfg: 999} point: 5"},
     .effects = {"AchievementUI.HomeResponse()", "MainBtnUI.CheckRedAchievePoint()"},
     .then = {{"{game.achieve.Count, game.point}", "{1, 5}"}},
     .logged = "ConfigAchieveTask has no row 999"},
    {.what = "a VIP home whose rewards cannot be judged",
     .given = "game.IsJudgeVipRed = true",
     .open = {"VIPUI", "ShopUI"},
     .answer = {"PBVIPHomeResponse", ""},
     .effects = {"VIPUI.Loadinfo()", "ShopUI.SetVipFlag()"},
     .then = {{"game.IsJudgeVipRed", "false"}},
     .logged = "ConfigVip has no row 1"},
    {.what = "a constellation whose next step cannot be judged",
     .open = {"ConstellationUI"},
     .answer = {"PBConstellationHomeResponse", ""},
     .effects = {"ConstellationUI.Receivehomeinfo()"},
     .logged = "ConfigConstellation has no row 0"},

    {.what = "an unknown jewel among the drops keeps its jewel, and the others are dismantled",
     .given = "game.Fumoautoswitch = true game.Fumoresolvestate = 4",
     .answer = {"PBTeamStartFightResponse", "recordInfo {turnList {}} rewards [{key: 39999}, {key: 30001}]"},
     .effects = {"send PBJewelDecomposeRequest {ids: 12}", "state ARENA"},
     .logged = "ConfigJewel has no row 39999"},
};
// The prefix is also the name of the fixture alias below, so a test filter of SideSteps* picks
// both this table and the single test.
INSTANTIATE_TEST_SUITE_P(SideSteps, HandlerCases, testing::ValuesIn(cases));

using SideSteps = HandlerTest;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::StartsWith;

// Runs a red packet through a mini chat whose script lacks the function it is to be told by. The
// failed call must end in one logged error, with the message still stored in its channel and shown
// in the rolling line.
TEST_F(SideSteps, ARedPacketThatTheMiniChatCannotShowStillReachesTheChannels) {
    PutGlobals({{15005, 5}});
    // The window's script table is empty, so calling RefreshRedPackInfo on it fails as a call to
    // nil.
    windows.AddWindow("MiniChatUI", R"({"script": "MiniChatUI"})", "MiniChatUI = {}");
    // The window has to be open before the broadcast, or the handler would have no mini chat to
    // tell and no error would arise.
    windows.Open("MiniChatUI");
    // Set up before the dispatch, since the error is logged while the message is being handled.
    LogCapture log;
    Dispatch({"PBBroadcastResponse", "infos {channels: [0] content: '{%pack:77,5}Happy'}"});
    // ElementsAre with a single matcher asks for exactly one error, so a second failure further
    // along the way would show up here too.
    EXPECT_THAT(log.errors, ElementsAre(AllOf(StartsWith("AnalyzeProtocol Error: "), HasSubstr("RefreshRedPackInfo"))));
    // The channel keeps the text with its {%pack:77,5} mark, while the rolling line gets only
    // "Happy". Both are written despite the error, and the packet is still counted.
    ExpectValues({{"game.chatManager:GetChannel(0):GetChats()[1].message", R"("{%pack:77,5}Happy")"},
                  {"{game.redPackCount, GUIManager.Instance.rollingInfo.info}", R"({5, "Happy"})"}});
}

}  // namespace
}  // namespace lantern
