/*
 * Reads files through a loader in both of its ways, as a task stepped by a runner and at once by
 * SyncLoad. The update flag decides whether a missing file is logged or thrown.
 */
#include "assets/data_loader.h"

#include "platform/engine/tasks/task_runner.h"
#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/engine/frames.h"

namespace lantern {
namespace {

TEST(DataLoader, ReadsAFileByItsAddressWithinAFrame) {
    const TempFolder folder;
    DataLoader loader("file://" + folder.Write("tips.bytes", "bytes").string(), /*update=*/true);
    // Before the task has run there is no data, and asking for it gives an empty result rather
    // than an error.
    EXPECT_FALSE(loader.ToData());

    TaskRunner runner;
    const TaskHandle task = runner.Start(loader.Loading(), &loader, "loader");
    StepFrames();
    runner.Step();

    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(loader.ToData(), "bytes");
}

TEST(DataLoader, AMissingFileIsLoggedForThePackageAndThrownForAnUpdate) {
    const TempFolder folder;
    const LogCapture log;

    EXPECT_FALSE(DataLoader(folder / "gone.bytes", /*update=*/false).SyncLoad());
    // Checked before the second read, so the single entry is that of the package's loader.
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("gone.bytes")));
    EXPECT_ERROR(DataLoader(folder / "gone.bytes", /*update=*/true).SyncLoad(), "gone.bytes");
}

}  // namespace
}  // namespace lantern
