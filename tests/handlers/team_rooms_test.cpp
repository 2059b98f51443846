/*
 * Follows group play through its answers: invitations, room lists, joining and leaving, team
 * fights and the contest's home page. The teamType field selects the mode, where an omitted value
 * means the hunt, 1 the contest, 2 kill-star and 3 the tower. The game state matters as much as
 * the answer: in the city the windows change at once, while elsewhere the return window is
 * remembered in HomeStateFlag. Many rows also watch the automatic-mode flags, which must be
 * cleared by some events and survive others.
 */
#include "config/rows/play.h"
#include "config/rows/text.h"
#include "model/bag_info.h"
#include "model/gear.h"
#include "support/game/play_cases.h"

namespace lantern {
namespace {

// A tower room led by pid 7, the player's own id, with both members ready. After a won fight the
// master stays ready and pid 8 is reset, hence {1, 0}. The size row then shrinks the team from two
// to one. The line break inside the raw string is harmless, as the text format ignores white
// space.
const AnswerText roomOfTwo = {"PBPVPTeamSetResponse", R"(teamType: 3 type: 6
    team {master: 7 member {pid: 7 ready: 1} member {pid: 8 ready: 1}})"};

// In room answers type 1 is joining, 2 leaving and 3 a dismissal. Compare the dismissal during a
// fight with leaving in the city: the first keeps AutoTeamTower true and sets HomeStateFlag to
// TeamTowerUI, the second clears Fumoautoswitch and leaves the flag empty. A won tower fight
// raises TeamTowerNow from 4 to 5 and gives the reward; a lost one gives none, even though its
// answer lists one, and ends the automatic mode.
const HandlerCase cases[] = {
    {.what = "an invitation names the hunt",
     .prepare =
         [] {
             // The id matches param 4 of the invitation. Chapter and name are joined with a colon
             // to make II:Ogre, which then fills the placeholder of the text below.
             PutRow(ConfigFuMo{.id = 4, .chapter = "II", .name = "Ogre"});
             // Text 3635 is the hunt's wording, while the tower row uses a text from ConfigText
             // and fills in the floor number instead.
             PutRow(ConfigUIText{.id = 3635, .text = "Join {0}"});
         },
     .open = {"MainBtnUI"},
     .answer = {"PBTeamInviteResponse", "pid: 8 param: 4 password: 'key' name: 'Bo' level: 9"},
     .effects = {"MainBtnUI.ShowInviteBtninfo()"},
     .then = {{"game.inviteInfo[0].desc", R"("Join II:Ogre")"},
              {"{game.inviteInfo[0].param4, game.inviteInfo[0].param5}", R"({9, "key"})"}}},
    {.what = "an invitation to the tower sets the floor at once",
     .prepare = [] { PutRow(ConfigText{.id = 41002, .text = "Floor {0}"}); },
     .answer = {"PBTeamInviteResponse", "pid: 8 teamType: 3 param: 12"},
     .then = {{"{game.TeamTowerNow, game.inviteInfo[0].desc}", R"({12, "Floor 12"})"}}},
    {.what = "the player's own invitation is only confirmed",
     .answer = {"PBTeamInviteResponse", "pid: 7"},
     .effects = {"note 18022"},
     .then = {{"game.inviteInfo.Count", "0"}}},
    {.what = "rooms reach the script as a table",
     .open = {"FuMoUI"},
     .answer = {"PBPVPTeamResponse", "team {}"},
     .effects = {"FuMoUI.ShowRoomList({<PBGroupTeamInfo>})"}},
    {.what = "kill-star rooms are kept",
     .open = {"KillStarUI"},
     .answer = {"PBPVPTeamResponse", "teamType: 2 team {} team {}"},
     .effects = {"KillStarUI.Showallteamroom()"},
     .then = {{"game.killStarInfo.Teaminfos.Count", "2"}}},

    {.what = "joining a hunt",
     .open = {"ChatUI", "MainBtnUI", "FuMoUI"},
     .answer = {"PBPVPTeamSetResponse", "type: 1 team {master: 8 member {pid: 8}}"},
     .effects = {"close ChatUI", "close FuMoUI", "close MainBtnUI", "open FuMoUI_RoomUI"},
     .then = {{"{game.PVPteam.team.master, game.TeamTowerMemberCount}", "{8, 1}"}}},
    {.what = "joining the tower",
     .answer = {"PBPVPTeamSetResponse", "teamType: 3 type: 1 param: 5 team {}"},
     .effects = {"TeamTowerUI.SetParam(5)", "open TeamTowerUI"},
     .then = {{"game.TeamTowerNow", "5"}}},
    {.what = "a dismissal during a fight waits for the city",
     .given = "game.AutoTeamTower = true game.TeamTowerNow = 4",
     .open = {"TeamTowerUI"},
     .answer = {"PBPVPTeamSetResponse", "teamType: 3 type: 3"},
     .effects = {"note 20008"},
     .then = {{"{game.HomeStateFlag, game.AutoTeamTower, game.TeamTowerNow}", R"({"TeamTowerUI", true, -1})"}}},
    {.what = "leaving in the city ends the automatic mode",
     .given = "game.Fumoautoswitch = true",
     .state = GameStatus::HOME,
     .open = {"MainBtnUI", "FuMoUI_RoomUI"},
     .answer = {"PBPVPTeamSetResponse", "type: 2"},
     .effects = {"close FuMoUI_RoomUI"},
     .then = {{"{game.Fumoautoswitch, game.HomeStateFlag}", R"({false, ""})"}}},
    {.what = "a kill-star room leads back to its list, without a note",
     .state = GameStatus::HOME,
     .open = {"KillStarCreatRoomUI", "KillStarTeamRoomUI"},
     .answer = {"PBPVPTeamSetResponse", "teamType: 2 type: 3"},
     .effects = {"close KillStarCreatRoomUI", "close KillStarTeamRoomUI", "open KillStarUI"}},
    {.what = "a refused leaving closes the hunt's room too",
     .state = GameStatus::HOME,
     .open = {"MainBtnUI", "FuMoUI_RoomUI", "KillStarTeamRoomUI"},
     .answer = {"PBPVPTeamSetResponse", "result: 'gone' teamType: 2 type: 2"},
     .effects = {"close FuMoUI_RoomUI", "close KillStarTeamRoomUI", "note gone"}},
    {.what = "a change of the tower team's size ends the automatic mode",
     .after = {roomOfTwo},
     .given = "game.AutoTeamTower = true",
     .open = {"TeamTowerUI"},
     .answer = {"PBPVPTeamSetResponse", "teamType: 3 type: 7 team {member {pid: 7}}"},
     .effects = {"TeamTowerUI.ShowTeamTowerInfo()"},
     .then = {{"{game.AutoTeamTower, game.TeamTowerMemberCount}", "{false, 1}"}}},

    {.what = "a won tower fight",
     .after = {roomOfTwo},
     .given = "game.TeamTowerNow = 4",
     .answer = {"PBTeamStartFightResponse",
                "teamType: 3 win: 1 recordInfo {turnList {}} rewards {key: 10001 value: 2}"},
     .effects = {"reward herb×2", "state ARENA"},
     .then = {{keptReplay, "{21, 1, 1}"},
              {"game.TeamTowerNow", "5"},
              {"{game.PVPteam.team.member[0].ready, game.PVPteam.team.member[1].ready}", "{1, 0}"}}},
    {.what = "a lost tower fight",
     .given = "game.AutoTeamTower = true",
     .answer = {"PBTeamStartFightResponse", "teamType: 3 recordInfo {turnList {}} rewards {key: 10001 value: 2}"},
     .effects = {"state ARENA"},
     .then = {{"game.AutoTeamTower", "false"}}},
    {.what = "the last but one rewarded kill-star fight",
     .prepare =
         [] {
             // With this global at zero, the win takes killStarRewardCount from 2 to 1 and keeps
             // KillStarTeamRoomUI as the window to return to.
             PutGlobals({{35001, 0}});
         },
     .given = "game.killStarRewardCount = 2",
     .answer = {"PBTeamStartFightResponse", "teamType: 2 win: 1 recordInfo {turnList {}}"},
     .effects = {"state ARENA"},
     .then = {{"{game.killStarRewardCount, game.HomeStateFlag}", R"({1, "KillStarTeamRoomUI"})"}}},
    {.what = "a contest waits for opponents",
     .open = {"XianLuZhengFeng_RoomUI"},
     .answer = {"PBTeamStartFightResponse", "teamType: 1"},
     .effects = {"XianLuZhengFeng_RoomUI.SetWaiting(true)"}},
    {.what = "a contest finds none",
     .hidden = {"XianLuZhengFeng_RoomUI"},
     .answer = {"PBTeamStartFightResponse", "teamType: 1 teamFight: 1"},
     .effects = {"XianLuZhengFeng_RoomUI.SetWaiting(false)", "XianLuZhengFeng_RoomUI.ShowInfo()", "note 30003",
                 "send PBXLHomeRequest {}"}},
    {.what = "dismantling takes each spare jewel once, and none that is worn, set aside or raised",
     .prepare =
         [] {
             // The changes below must reach the session, so this copy has to share its contents
             // with the dictionary in bagInfo. Jewels 11 and 12 are not created here; they come
             // from the common test world.
             auto jewels = Session()->bagInfo->allJewelinfodic;
             // Gives 11 the same attributes as 15. Since 15 is dismantled and 11 is not, what
             // spares 11 cannot be its attributes.
             jewels.At(11)->attrs = {1, 0, 0, 0};
             // Jewels 13 and 14 each differ from the plain 15 in one number, the fourth and the
             // first, and that alone must keep them out of the request. With 12 from the world,
             // the expected ids are 12 and 15. The rewards name 30001 three times, so the row also
             // proves that no id is sent twice.
             for (const auto& [uid, attrs] :
                  OrderedMap<int, List<int>>{{13, {1, 0, 0, 1}}, {14, {2, 0, 0, 0}}, {15, {1, 0, 0, 0}}}) {
                 // The new jewels share one bid, so the bid cannot explain why some are chosen and
                 // others kept. The next row has the same switch on but Fumoresolvestate at 3
                 // instead of 4, and there nothing is dismantled.
                 jewels.Set(uid, Hold(Jewelinfo{.uid = uid, .bid = world::amulet, .attrs = attrs}));
             }
         },
     .given = "game.Fumoautoswitch = true game.Fumoresolvestate = 4",
     .answer = {"PBTeamStartFightResponse",
                "recordInfo {turnList {}} rewards [{key: 10001}, {key: 30001}, {key: 30001}, {key: 30001}]"},
     .effects = {"send PBJewelDecomposeRequest {ids: 12 ids: 15}", "state ARENA"}},
    {.what = "a jewel of the chosen quality is kept",
     .given = "game.Fumoautoswitch = true game.Fumoresolvestate = 3",
     .answer = {"PBTeamStartFightResponse", "recordInfo {turnList {}} rewards {key: 30001}"},
     .effects = {"state ARENA"}},

    {.what = "a refusal keeps the contest's state",
     .after = {{"PBXLHomeResponse", "score: 40 inspire: 2"}},
     .open = {"XianLuZhengFeng_RoomUI"},
     .answer = {"PBXLHomeResponse", "result: 'closed'"},
     .effects = {"note closed"},
     .then = {{"{game.xianluzhengfenginfo.score, game.guwuCounts.guwucount, game.guwuCounts.playtypenum}",
               "{40, 2, 12}"}}},
    {.what = "the tower's floor",
     .open = {"TeamTowerUI"},
     .answer = {"PBTeamTowerHomeResponse", "floor: 6 reward: 3"},
     .effects = {"TeamTowerUI.HomeResponse()"},
     .then = {{"{game.teamTowerInfo.floor, game.teamTowerInfo.reward}", "{6, 3}"}}},
};
// Each row becomes a test of its own, so a row must build whatever state it needs through its own
// fields and not count on the row above.
INSTANTIATE_TEST_SUITE_P(TeamRooms, HandlerCases, testing::ValuesIn(cases));

}  // namespace
}  // namespace lantern
