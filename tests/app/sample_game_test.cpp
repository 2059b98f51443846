// The whole client, played through the sample's windows against the practice server.

#include "app/programs.h"

namespace lantern {
namespace {

TEST(SampleGame, TheTourIsPlayedAndTheSavedAccountReturns) {
    const PracticeServer server;
    const DrivenClient client(server);
    // The second scenario has no log-in step and lives on what the tour saved, so a tour that
    // fails ends the test here.
    ASSERT_TRUE(client.Plays(SourcePath("sample/tour.lua")));
    // enterGame comes first with no account filled in: the client must log in by itself with the
    // saved one. The name and the stars of 101 then show that the progress came back as well.
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.enterGame()
        steps.waitForCity()
        assert(steps.text("MainBtnUI/player/name") == "江流萤")
        assert(GlobalLua.StarsOf(101) > 0)
    )lua")));
}

TEST(SampleGame, TheGuideIsFollowedTheFarmWorkedAndMiceHit) {
    const PracticeServer server;
    EXPECT_TRUE(DrivenClient(server).Plays(SourcePath("sample/pastimes.lua")));
}

TEST(SampleGame, EveryOtherWayOutLeadsBack) {
    const PracticeServer server;
    const DrivenClient client(server);
    // Three ways out share one player: leaving a fight by its exit, losing dungeon 3, and logging
    // out from the settings. After the defeat, Time.scale must be 1 again although the speed was
    // tapped twice, and the coins must be 5000. A wrong password has to be refused before the
    // right one leads back to the city.
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.startNewPlayer("ann")

        steps.startDungeon(1)
        steps.castTeamSkill(1)
        drive.tap("FightUI/leave/exit")
        steps.screenshot("question")
        steps.confirm()
        steps.waitForCity()

        steps.startDungeon(3)
        for _ = 1, 2 do drive.tap("FightUI/switches/speed") end
        steps.waitForWindow("FightResultUI_FailPanel")
        steps.screenshot("defeat")
        steps.leaveResult("FightResultUI_FailPanel")
        assert(Time.scale == 1 and steps.text("MainBtnUI/purse/coins") == "5000")

        drive.tap("MainBtnUI/purse/settings")
        steps.confirm()
        steps.fillInAccount("ann", "wrong")
        steps.open("LoginBtnUI/form/logIn", "MessageBoxUI")
        steps.screenshot("refusal")
        drive.tap("MessageBoxUI/gapBtn")
        steps.fillInAccount("ann", "lantern")
        drive.tap("LoginBtnUI/form/logIn")
        steps.enterGame()
        steps.waitForCity()
    )lua")));
}

TEST(SampleGame, ALostServerLeadsToTheLogInAndItsSuccessorTakesTheAccount) {
    // Held in an optional so that the server can be destroyed while the client still plays, and
    // another built in its place.
    std::optional<PracticeServer> server(std::in_place);
    // Read while the first server lives, because its successor must listen on the same port: the
    // client was set up with the first server alone.
    const int port = server->Port();
    const DrivenClient client(*server);
    // Started rather than played to its end, since the test has to act in the middle of the
    // scenario.
    Program playing = client.Start(client.Scenario(R"lua(
        steps.startNewPlayer("ann")
        print("in the city")
        steps.confirm()
        steps.waitForWindow("LoginBtnUI")
        for _, logged in ipairs(drive.takeErrors()) do assert(logged:find("Connect Error"), logged) end
    )lua"));
    // The printed line is the meeting point. Were the server dropped earlier, the client might not
    // have reached the city yet.
    ASSERT_TRUE(playing.Writes("in the city"));
    server.reset();
    EXPECT_TRUE(playing.Succeeds());

    // The successor has no player for the account, so the saved log-in is accepted but ends at
    // CreatePlayerUI instead of the city.
    server.emplace(Arguments(), port);
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.enterGame()
        steps.waitForWindow("CreatePlayerUI")
    )lua")));
}

TEST(SampleGame, ARefusedSessionAndACityLeftInMidLoadLeadToTheLogIn) {
    const PracticeServer server;
    const DrivenClient client(server);
    // One field of the session is spoilt per round, and the refusal shows when Database.game
    // becomes nil. The order that pairs gives does not matter, since each round starts from the
    // log-in. The second loop leaves a number of frames after a state begins, so that the city is
    // abandoned at several stages of its loading; the last log-in shows that nothing of those
    // stays behind to block it.
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        local function LogInAgain()
            steps.fillInAccount("ann", "lantern")
            steps.open("LoginBtnUI/form/logIn", "EnterGameUI")
        end
        steps.startNewPlayer("ann")

        for field, wrong in pairs({token = "forged", account = "bob", select = 9, login = 0}) do
            GameManager.Instance:backToLogin()
            LogInAgain()
            Database.game[field] = wrong
            steps.enterGame()
            drive.wait("the refusal of the " .. field, function() return Database.game == nil end)
        end

        for _, moment in ipairs({{"CHANGE", 7}, {"CHANGE", 9}, {"HOME", 0}, {"HOME", 2}, {"HOME", 4}}) do
            LogInAgain()
            steps.enterGame()
            steps.waitForState(moment[1])
            drive.frames(moment[2])
            GameManager.Instance:backToLogin()
        end
        LogInAgain()
        steps.enterGame()
        steps.waitForCity()
    )lua")));
}

TEST(SampleGame, TheChangeGameModeHasItsOwnRoadToTheCity) {
    const PracticeServer server({"--change-game"});
    const DrivenClient client(server);
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.startNewPlayer("ann")
        assert(GameManager.Instance.MainCityObj)
        local start = steps.avatarPosition()
        steps.walk(Vector2(0, 1), 1)
        assert(Vector3.Distance(start, steps.avatarPosition()) > 1)
        steps.screenshot("terrace")
        local yaw = steps.cameraYaw()
        steps.turnCamera(0.12)
        assert(steps.cameraYaw() ~= yaw)
        steps.glanceAt({heroes = "RoleinfoUI", bag = "PackUI"})
        steps.open("MiniChatUI/foot/lines", "ChatUI")
        drive.tap("ChatUI/emoji/grid/10")
        drive.wait("the emoji", function() return steps.lastChatLine() == "<emoji>10</emoji>" end)
    )lua")));
    // A second run of the client, now with the saved account, must find the city in this mode too.
    EXPECT_TRUE(client.Plays(client.Scenario("steps.enterGame() steps.waitForCity()")));
}

}  // namespace
}  // namespace lantern
