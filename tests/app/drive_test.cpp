// lantern-drive, as the writer of a scenario runs it.

#include "app/programs.h"

namespace lantern {
namespace {

TEST(Drive, AScenarioNamedFromItsOwnFolderFindsWhatLiesBesideIt) {
    const PracticeServer server;
    const DrivenClient client(server);
    const std::filesystem::path scenario = client.Scenario(R"lua(
        assert(drive.folder:sub(1, 1) == "/", drive.folder)
        assert(io.open(drive.folder .. "scenario.lua"), drive.folder)
    )lua");
    EXPECT_TRUE(client.Start(scenario.filename(), Disk::Free, scenario.parent_path()).Succeeds());
}

}  // namespace
}  // namespace lantern
