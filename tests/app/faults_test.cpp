// What the whole client does when its connection fails it, in each state that has one.

#include <thread>

#include "app/proxied_game.h"
#include "platform/device/files.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// The next start logs in by itself with the saved account, and finds the character that was made.
constexpr const char* nextStart = R"lua(
    steps.waitForWindow("EnterGameUI")
    assert(Database.GetLastLoginName() == "ann@lantern", Database.GetLastLoginName())
    steps.enterGame()
    steps.waitForCity()
)lua";

// Each scenario must end with ann's character made under the password "lantern", because
// `nextStart` then runs on the same data and expects that account.
struct Case {
    const char* what;
    const char* scenario;
};

// A "stall" lasts until "flow" lifts it, so the scenarios that stall send "flow" before they try
// again. The second of waiting between the tap and the "cut" leaves the request unanswered when
// the connection ends. In the city, the dungeon window is closed and then opened once more after
// each fault, which shows that the client still responds and has not left HOME.
const Case cases[] = {
    {"a log-in that stalls and is cut can be made again", R"lua(
        steps.fillInAccount("ann", "lantern")
        fault("stall")
        drive.tap("LoginBtnUI/form/register")
        drive.seconds(1)
        fault("cut")
        fault("flow")
        steps.waitForNote("无法连接服务器")
        assert(drive.takeErrors()[1]:find("ReceiveSocket Error"))
        steps.open("LoginBtnUI/form/register", "EnterGameUI")
        steps.makeCharacter("ann")
    )lua"},
    {"entering the game, cut before the answer, tells the player and can be tried again", R"lua(
        steps.register("ann", "lantern")
        fault("stall")
        steps.enterGame()
        drive.seconds(1)
        fault("cut")
        fault("flow")
        steps.waitForNote("无法连接服务器")
        drive.takeErrors()
        steps.makeCharacter("ann")
    )lua"},
    {"a session cut before the character is made leads back to the log-in", R"lua(
        steps.register("ann", "lantern")
        steps.enterGame()
        steps.chooseCharacter("ann", 1)
        fault("cut")
        steps.createCharacter()
        steps.waitForWindow("LoginBtnUI")
        assert(steps.text("FixFloatingInfo/text") == "无法连接服务器")
        steps.open("LoginBtnUI/form/logIn", "EnterGameUI")
        steps.makeCharacter("ann")
    )lua"},
    {"the city, with a window open, logs in again after a cut, garbage or a stall", R"lua(
        steps.startNewPlayer("ann")
        for _, order in ipairs({"cut", "garble", "stall"}) do
            steps.open("MainBtnUI/menu/dungeons", "DungeonUI")
            fault(order)
            drive.seconds(2)
            if order == "stall" then fault("flow") end
            steps.close("DungeonUI")
            steps.open("MainBtnUI/menu/dungeons", "DungeonUI")
            steps.close("DungeonUI")
            assert(GameManager.Instance.CurState.type == GameStatus.HOME, order)
        end
        drive.takeErrors()
    )lua"},
    {"a battle, and its result, that lose the connection show the net-drop screen, whose button leads on", R"lua(
        steps.startNewPlayer("ann")
        steps.startDungeon(1)
        fault("cut")
        drive.wait("the net-drop screen", function() return drive.find("Fail/ComfirmBtn") ~= nil end)
        assert(steps.text("Fail/Text") == "网络连接已断开，请重新连接")
        drive.tap("Fail/ComfirmBtn")
        steps.waitForWindow("FightResultUI")
        fault("garble")
        drive.wait("the net-drop screen", function() return drive.find("Fail/ComfirmBtn") ~= nil end)
        drive.tap("Fail/ComfirmBtn")
        drive.takeErrors()
        steps.leaveResult("FightResultUI")
    )lua"},
};

TEST(Faults, EachStateWithAConnectionRecoversAndTheNextStartFindsAllThatWasSaved) {
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.what);
        // A new game for each case, so that no account or character carries over from the one
        // before.
        ProxiedGame game;
        // The next start means nothing if the scenario failed. `ASSERT_TRUE` leaves the whole
        // test, so the remaining cases do not run either.
        ASSERT_TRUE(game.Plays(fault.scenario));
        EXPECT_TRUE(game.Plays(nextStart));
        // Reaching the city is not enough: a file set aside under this suffix fails the case too.
        for (const auto& file : fs::recursive_directory_iterator(game.Client().Data())) {
            EXPECT_FALSE(file.path().string().ends_with(".damaged")) << file.path();
        }
    }
}

TEST(Faults, AClientKilledWhileItSavesStartsAgainWithTheAccountWhole) {
    const PracticeServer server;
    const DrivenClient client(server);
    {
        // Each password is the loop's number and 65536 times "x", so every save is large and
        // differs from the last. All 100000 would come to about 6.5 GB, which keeps the loop busy
        // until the kill.
        const Program saving = client.Start(client.Scenario(R"lua(
            steps.waitForWindow("LoginBtnUI")
            print("saving")
            for i = 1, 100000 do Database.SaveLastLoginName("ann", i .. ("x"):rep(65536)) end
        )lua"));
        // "saving" is printed just before the loop, so the 300 milliseconds are spent on saves and
        // not on the client's start.
        ASSERT_TRUE(saving.Writes("saving"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }  // killed, most likely in the middle of a write

    // Any completed save will do, as the kill may come at any number: "ann@412xxx…" splits at the
    // first @ into "ann" and "412xxx…". The pattern is anchored at both ends, so a password that
    // was cut short does not match.
    EXPECT_TRUE(client.Plays(client.Scenario(R"lua(
        local name, password = Database.GetLastLoginName():match("^(.-)@(.*)$")
        assert(name == "ann" and password:match("^%d+" .. ("x"):rep(65536) .. "$"), "the account is not whole")
        steps.waitForWindow("EnterGameUI")
    )lua")));
    // The kill may leave a half-written file behind; after the second run none may remain.
    for (const auto& file : fs::recursive_directory_iterator(client.Data())) {
        EXPECT_FALSE(file.path().string().ends_with(".partial")) << "a leftover of the write: " << file.path();
    }
}

}  // namespace
}  // namespace lantern
