// What the whole client does when the practice server no longer takes its word.

#include "app/programs.h"

namespace lantern {
namespace {

// Each case spoils one field of the session the client holds, then enters the game and expects to
// land at the log-in window with that case's note. Logging in again before the next case gives it
// a working session to spoil, and waiting for the note to go keeps it from being read as the next
// one's. The last entry, with nothing spoiled, must get through.
TEST(Refusals, EachSessionErrorIsToldAndLeadsToALogInThatWorks) {
    const PracticeServer server;
    const DrivenClient client(server);
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        steps.register("ann", "lantern")
        for _, case in ipairs({
            {field = "token", value = "forged", note = "登录已失效，请重新登录"},
            {field = "account", value = "bob", note = "账号不符，请重新登录"},
            {field = "select", value = 9, note = "没有这个区服"},
            {field = "login", value = 99, note = "账号已在别处登录"},
        }) do
            Database.game[case.field] = case.value
            steps.enterGame()
            steps.waitForWindow("LoginBtnUI")
            assert(steps.text("FixFloatingInfo/text") == case.note, case.field)
            drive.wait("the note to go", function() return drive.find("FixFloatingInfo") == nil end)
            steps.open("LoginBtnUI/form/logIn", "EnterGameUI")
        end
        steps.enterGame()
        steps.waitForWindow("CreatePlayerUI")
    )lua")));
}

// The client keeps the port it was built with, so the second server has to listen on the same one.
TEST(Refusals, AServerRestartedBehindThePlayersBackRefusesTheReLoginAndTakesANewLogIn) {
    std::optional<PracticeServer> server(std::in_place);
    const int port = server->Port();
    const DrivenClient client(*server);
    const TempFolder signals;
    // The client steps no frame until the new server listens.
    Program playing = client.Start(client.Scenario(fmt::format(R"lua(
        steps.startNewPlayer("ann")
        print("in the city")
        while not io.open([[{}]]) do os.execute("sleep 0.05") end
        steps.waitForWindow("MessageBoxUI")
        assert(Database.game, "the session ended before the player had read why")
        steps.confirm()
        steps.waitForWindow("LoginBtnUI")
        steps.open("LoginBtnUI/form/logIn", "EnterGameUI")
        steps.enterGame()
        steps.chooseCharacter("ann", 2)
        steps.createCharacter()
        steps.skipReplay()
        steps.waitForCity()
    )lua",
                                                               (signals / "restarted").string())));
    // Makes sure the player is in the game before its server is killed.
    ASSERT_TRUE(playing.Writes("in the city"));
    // Kills the old server and waits for its end, which frees the port for the next.
    server.reset();
    server.emplace(Arguments(), port);
    // The new server has told its port by now, so the client wakes to one that is running.
    signals.Write("restarted", "");
    EXPECT_TRUE(playing.Succeeds());
}

}  // namespace
}  // namespace lantern
