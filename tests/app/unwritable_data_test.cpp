// The whole client on a data folder that takes no writes: the player plays on, and the files stay as they were.

#include <map>

#include "app/programs.h"
#include "platform/device/files.h"
#include "platform/device/preferences.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

std::map<fs::path, std::string> FilesIn(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        files[file.path()] = file.is_regular_file() ? ReadFile(file.path()) : "a folder";
    }
    return files;
}

/// Waits for the note, and makes `assertToldOnce`, which fails once the note shows a second time.
const std::string toldOnce = R"lua(
    local note = "无法保存设置和账号，本次的更改在退出后不会保留"
    steps.waitForNote(note)
    local told = drive.find("FixFloatingInfo/text")
    local function assertToldOnce()
        drive.frames(2)
        for _, label in ipairs(GUIManager.Instance.floatingManager.object:GetComponentsInChildren("Label")) do
            assert(label.text ~= note or label.object == told, "the player is told again")
        end
    end
)lua";

// The saved account logs in by itself, and its password, sealed anew, cannot be written.
const std::string playedOnAFullDisk = toldOnce + R"lua(
    steps.enterGame()
    steps.waitForCity()

    steps.startDungeon(1)
    drive.tap("FightUI/switches/speed")
    assertToldOnce()
    assert(CommonFunManager.gameSettingInfo.GameSpeedIndex == 2, "the chosen speed does not hold")
    drive.tap("FightUI/leave/exit")
    steps.confirm()
    steps.waitForCity()

    Database.SaveLastLoginName("bob", "secret")
    assertToldOnce()
    assert(Database.GetLastLoginName() == "bob@secret", "the last account does not hold")
    local errors = drive.takeErrors()
    assert(#errors >= 3, table.concat(errors, "\n"))
    for _, logged in ipairs(errors) do assert(logged:find("/user/[%w.]+: cannot be written"), logged) end
)lua";

TEST(UnwritableData, AnAccountLogsInAndPlaysThePlayerIsToldOnceAndTheFilesStayAsTheyWere) {
    const PracticeServer server;
    const DrivenClient client(server);
    ASSERT_TRUE(client.Plays(client.Scenario(R"lua(steps.startNewPlayer("ann"))lua")));
    const auto saved = FilesIn(client.Data());
    ASSERT_TRUE(saved.contains(client.Data() / "user/preferences.json"));

    EXPECT_TRUE(client.Plays(client.Scenario(playedOnAFullDisk), Disk::Full));
    EXPECT_EQ(FilesIn(client.Data()), saved);
}

TEST(UnwritableData, AWriteThatFailsAtStartIsToldOnceTheNotesCanShow) {
    const PracticeServer server;
    const DrivenClient client(server);
    ASSERT_TRUE(client.Plays(client.Scenario(R"lua(steps.startNewPlayer("ann"))lua")));
    // Start-up stores the version it was built as; with nothing saved to log in by itself, no other write comes first.
    KeyValueStore preferences;
    preferences.Open(client.Data() / "user/preferences.json");
    for (const char* key : {"Version", "LASTLOGIN"}) preferences.DeleteKey(key);
    const auto saved = FilesIn(client.Data());

    EXPECT_TRUE(client.Plays(client.Scenario(toldOnce + R"lua(
        steps.waitForWindow("LoginBtnUI")
        steps.logIn("ann", "lantern")
        steps.enterGame()
        steps.waitForCity()
        assertToldOnce()
        local errors = drive.takeErrors()
        assert(errors[1]:find("preferences.json: cannot be written", 1, true), table.concat(errors, "\n"))
    )lua"),
                             Disk::Full));
    EXPECT_EQ(FilesIn(client.Data()), saved);
}

}  // namespace
}  // namespace lantern
