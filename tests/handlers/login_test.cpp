/*
 * Checks the way from the login server to the city. The table takes the answers one at a time:
 * pre-login, account, session, character, dungeon lists, new day and re-login. The tests after it
 * follow what spans several answers: a visitor's three connections, the fields of a fresh session,
 * the first batch of requests, the opening battle and the return to the login. The chain matters
 * because each answer triggers the next request: the player answer asks for the dungeon lists, and
 * the normal list asks for the second batch and leads to the city.
 */
#include "config/rows/dungeon.h"
#include "config/rows/play.h"
#include "core/game_manager.h"
#include "features/chat/chat_manager.h"
#include "net/messages/login.pb.h"
#include "net/send/message_send.h"
#include "net/tcp_connect.h"
#include "support/game/handler_test.h"

namespace lantern {
namespace {

/// Every feature is open, but for the god fight.
void OpenFeatures() {
    PutRows<ConfigSystemOpen>({{.id = 15}, {.id = 16}, {.id = 18}, {.id = 20}});
    // The tests put the player at level 29 or 30, on either side of play 27's limit: at 30 the
    // dungeon list of type 27 is requested, at 29 it is not. Level 99 keeps play 17 out of reach.
    PutRows<ConfigPlay>({{.id = 17, .level = 99}, {.id = 27, .level = 30}});
}

const AnswerText account = {"PBLoginResponse",
                            "session: 'h' port: 7 last: 2 token: 't' areas {area: 1} areas {area: 2}"};
const AnswerText created = {"PBCreateResponse", "pid: 8 session: 3 ssid: 4 area: 2"};

// Session errors -4 and -5 both disconnect and return to the login, but only -4 has a note. The
// normal dungeon list sends ten requests when `guiId` is set; the battle row doesn't set it and
// lacks the three guild requests. That row also has no state change among its effects, so a list
// arriving at midnight doesn't pull the player out of the battle, though its dungeon 103 is still
// recorded.
const HandlerCase cases[] = {
    {.what = "a wrong password", .answer = {"PBPreLoginResponse", "result: 'wrong'"}, .effects = {"box wrong"}},
    {.what = "the account is kept, and the connection closed",
     .open = {"RegistUI", "LoginBtnUI"},
     .answer = account,
     .effects = {"RegistUI.ReceivePreRegistResponse()", "disconnect"},
     .then = {{"{game.session, game.port, game.select, game.token, game.areaInfo.Count}", R"({"h", 7, 2, "t", 2})"}}},
    {.what = "an account without a character",
     .open = {"EnterGameUI"},
     .answer = {"PBSessionResponse", "game: 5"},
     .effects = {"close EnterGameUI", "open CreatePlayerUI"}},
    {.what = "an account with one", .answer = {"PBSessionResponse", "pid: 8"}, .effects = {"send PBPlayerRequest {}"}},
    {.what = "a known session error logs out",
     .answer = {"PBSessionResponse", "result: 'x' err: -4"},
     .effects = {"note 304", "disconnect", "state LOGIN"},
     .then = {{"Database.game", "nil"}}},
    {.what = "so does any other",
     .answer = {"PBSessionResponse", "result: 'x' err: -5"},
     .effects = {"disconnect", "state LOGIN"}},
    {.what = "a new character",
     .open = {"CreatePlayerUI"},
     .answer = created,
     .effects = {"close CreatePlayerUI", "send PBPlayerRequest {pid: 8 session: 3 ssid: 4}"}},
    {.what = "no such player", .answer = {"PBPlayerResponse", "error: 1"}, .effects = {"note 13"}},
    {.what = "elite dungeons lead nowhere",
     .prepare = [] { PutRow(ConfigEliteChapter{.id = 1, .dun = {1101}}); },
     .answer = {"PBDungeonsResponse", "type: 27"}},
    {.what = "the normal ones lead to the second batch and the city",
     .prepare = OpenFeatures,
     .given = "game.player.guiId = 3",
     .answer = {"PBDungeonsResponse", "type: 1"},
     .effects = {"send PBGuildHomeRequest {}", "send PBConstellationHomeRequest {}", "send PBFriendListRequest {}",
                 "send PBDailyHomeRequest {}", "send PBTitleHomeRequest {}", "send PBActivityHomeRequest {}",
                 "send PBWorshipInfoRequest {}", "send PBGuildTaskHomeRequest {}", "send PBGuildPkHomeRequest {}",
                 "send PBMineHomeRequest {}", "state HOME"}},
    {.what = "a new day's list in the middle of a battle keeps what it says and leaves the battle be",
     .prepare = OpenFeatures,
     .state = GameStatus::BATTLE,
     .answer = {"PBDungeonsResponse", "type: 1 list {bid: 103 star: 1 cid: 1}"},
     .effects = {"send PBConstellationHomeRequest {}", "send PBFriendListRequest {}", "send PBDailyHomeRequest {}",
                 "send PBTitleHomeRequest {}", "send PBActivityHomeRequest {}", "send PBWorshipInfoRequest {}",
                 "send PBMineHomeRequest {}"},
     .then = {{"game.player.CurDungeonID", "103"}}},
    {.what = "a new day without its script function", .prepare = OpenFeatures, .answer = {"PBRefreshNotice"}},
    {.what = "a new day below the elite dungeons' level",
     .prepare = OpenFeatures,
     .given = "game.player.level = 29 function onRefreshNotice(kind) told = kind end",
     .answer = {"PBRefreshNotice"},
     .effects = {"send PBDungeonsRequest {type: 1}"},
     .then = {{"told", R"("protobuf.PBRefreshNotice")"}}},
    {.what = "a re-login",
     .open = {"WaitingUI"},
     .answer = {"PBReLoginResponse", "token: 'new'"},
     .effects = {"close WaitingUI"},
     .then = {{"game.token", R"("new")"}}},
    {.what = "a system message of another type", .answer = {"PBSystemMessageResponse", "type: 1 result: 'x'"}},
};
INSTANTIATE_TEST_SUITE_P(Login, HandlerCases, testing::ValuesIn(cases));

using LoginChain = HandlerTest;

TEST_F(LoginChain, AVisitorLogsInWithTheServersAccountOnNewConnections) {
    LoopbackPeer loginServer;
    // The address must be set before the first request, which already opens a connection to it.
    TcpConnect::Instance().settings = {.loginHost = loginServer.Address(), .loginPort = loginServer.Port()};
    // The window has to be open to be told of the visitor's account, which is read back from its
    // recorded call below.
    windows.OpenRecorder("LoginBtnUI");
    MessageSend::Instance().SendPreRegistRequest("typed", "typed", 1);
    loginServer.Accept();

    loginServer.Deliver(*FromText<protobuf::PBPreRegistResponse>("type: 1 account: 'v1' password: 'given'"));
    // Each step of the login comes in on a connection of its own, so the peer has to accept again
    // before it can read the next request.
    loginServer.Accept();
    // The password from the server must replace the typed one; sending "typed" here would log in
    // to the wrong account.
    EXPECT_EQ(loginServer.Expect<protobuf::PBPreLoginRequest>()->password(), "given");
    ExpectValues({{"Recorded['LoginBtnUI.SaveVisitorInfo'][1].account", R"("v1")"}});

    loginServer.Deliver(*FromText<protobuf::PBPreLoginResponse>("check: 'ticket'"));
    loginServer.Accept();
    const auto login = loginServer.Expect<protobuf::PBLoginRequest>();
    EXPECT_EQ(login->account(), "v1");
    EXPECT_EQ(login->check(), "ticket");
}

TEST_F(LoginChain, AFreshSessionHoldsNoAccountOrSkillsUntilTheyAreGiven) {
    LoopbackPeer loginServer;
    TcpConnect::Instance().settings = {.loginHost = loginServer.Address(), .loginPort = loginServer.Port()};
    // Leaving and entering again swaps the fixture's prepared session for an untouched one.
    Database::OnExitGame();
    Database::OnEnterGame();
    const char* given[] = {"account", "password", "token", "session", "name", "heroSkillList", "herospecialSkillList"};
    for (const char* field : given) {
        // In Lua an empty string or an empty list counts as true, so scripts that test these
        // fields need a real nil until a value is given.
        ExpectValues({{fmt::format("Database.game.{0} == nil and not Database.game.{0}", field), "true"}});
    }

    MessageSend::Instance().SendPreRegistRequest("ann", "secret", 0);
    Dispatch({"PBLoginResponse", "session: 'host' token: 't'"});
    // The character's answer overwrites the account "ann" with "ann2" but carries no password, so
    // the "secret" that was typed remains.
    Dispatch({"PBCreateResponse", "account: 'ann2' name: 'Bo'"});
    // Even an empty answer turns the skill lists from nil into lists with a count of 0.
    Dispatch({"PBRefreshHeroSkill", ""});
    ExpectValues({{"{Database.game.account, Database.game.password, Database.game.token, Database.game.session}",
                   R"({"ann2", "secret", "t", "host"})"},
                  {"Database.game.name", R"("Bo")"},
                  {"{Database.game.heroSkillList.Count, Database.game.herospecialSkillList.Count}", "{0, 0}"}});

    // Scripts can also take a value back: after nil is assigned, Lua reads nil again while C++
    // reads an empty string.
    lua.Run("Database.game.token = nil");
    EXPECT_EQ(lua.Eval<std::string>("tostring(Database.game.token)"), "nil");
    EXPECT_EQ(std::string(Session()->token), "");
}

TEST_F(LoginChain, ThePlayerAnswerSendsTheFirstBatch) {
    // The player below has level 30, just enough for play 27, and so the batch ends with the
    // request for dungeons of type 27.
    OpenFeatures();
    // The atlas name has to be known before the player answer arrives, because handling that
    // answer is what loads `bubbleAtlas`.
    session->chatManager->atlasName = "CommonAtlas";
    ExpectEffects(
        {"PBPlayerResponse",
         "player {pid: 8 level: 30 attrs: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]} ssid: 4"},
        {"send PBPingRequest {}", "send PBTaskListRequest {type: 1}", "send PBTeamListRequest {tid: -1}",
         "send PBHeroListRequest {}", "send PBBagRequest {type: -1}", "send PBPetListRequest {}",
         "send PBBoxHomeRequest {type: -1}", "send PBAddPointRequest {addtype: 1}",
         "send PBAddPointRequest {type: 1 addtype: 1}", "send PBVIPHomeRequest {}", "send PBMailListRequest {}",
         "send PBDungeonsRequest {type: 1}", "send PBDungeonsRequest {type: 27}"});
    EXPECT_EQ(session->player->pid, 8);
    EXPECT_TRUE(session->chatManager->bubbleAtlas);
}

TEST_F(LoginChain, ACharacterHasItsOpeningBattleOnce) {
    const LogCapture noRecordFile;
    OpenFeatures();
    // The character must have been created in this session for the first dungeon list to start the
    // opening battle instead of leading to the city.
    Dispatch(created);
    Dispatch({"PBDungeonsResponse", "type: 1"});
    EXPECT_EQ(session->CurrentFightTypeEnum, FightType::CREATEPLAYER);

    // Resetting the type by hand makes a second opening battle visible, since it would set
    // `CREATEPLAYER` again.
    session->CurrentFightTypeEnum = FightType::NORMAL;
    Dispatch({"PBDungeonsResponse", "type: 1"});
    EXPECT_EQ(session->CurrentFightTypeEnum, FightType::NORMAL);
    EXPECT_EQ(GameManager::Instance().NextStatus(), GameStatus::HOME);
    // The flag still reads 1 after both lists, although the second one led to the city.
    EXPECT_EQ(session->newRole, 1);
}

TEST_F(LoginChain, ANewDaysListLetsABattleThatIsLoadingBegin) {
    OpenFeatures();
    GameManager& game = GameManager::Instance();
    // While the battle loads, the status is `CHANGE` and only the next status says `BATTLE`. A
    // handler that looked at the current status alone would send the player to the city.
    game.SwitchThroughChange(GameStatus::BATTLE);
    Dispatch({"PBDungeonsResponse", "type: 1"});
    EXPECT_EQ(game.Status(), GameStatus::CHANGE);
    EXPECT_EQ(game.NextStatus(), GameStatus::BATTLE);
}

TEST_F(LoginChain, ARefusedReLoginLeadsBackToTheLogin) {
    ExpectEffects({"PBReLoginResponse", "result: 'stale'"}, {"box 307"});
    // The refusal shows a box first, and confirming it is what takes the player back to the login,
    // so the session is checked after the press.
    windows.PressMessageBox("confirmbtn");
    EXPECT_FALSE(Database::HasSession());
}

}  // namespace
}  // namespace lantern
