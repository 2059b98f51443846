// The whole client on a data folder that takes no writes: the player plays on, and the files stay as they were.

#include <map>

#include "app/programs.h"
#include "platform/device/files.h"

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

constexpr const char* playedOnAFullDisk = R"lua(
    local note = "无法保存设置和账号，本次的更改在退出后不会保留"
    -- The saved account logs in by itself, and its password, sealed anew, cannot be written.
    steps.waitForNote(note)
    local told = drive.find("FixFloatingInfo/text")
    local function assertToldOnce()
        drive.frames(2)
        for _, label in ipairs(GUIManager.Instance.floatingManager.object:GetComponentsInChildren("Label")) do
            assert(label.text ~= note or label.object == told, "the player is told again")
        end
    end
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

}  // namespace
}  // namespace lantern
