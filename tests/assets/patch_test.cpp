/*
 * Runs patches against a local HTTP server and checks which files the client then reads, which
 * version is stored and what was requested. The fixture prepares a content folder at version 1 and
 * a list that leads to version 3. Its Run steps the patch until it ends or is cut off and then
 * takes up the updated files, so the table and the script are read after it. Several tests run
 * twice on the same data folder, because a later run resumes from what an earlier one saved.
 */
#include "assets/patch.h"

#include <thread>

#include "assets/async_loader.h"
#include "core/game_manager.h"
#include "platform/device/files.h"
#include "support/base/errors.h"
#include "support/device/http_server.h"
#include "support/engine/frames.h"
#include "support/game/content.h"

namespace lantern {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Patching : public testing::Test {
protected:
    Patching() {
        RaiseStoredVersion(1);
        content.AddFile("GUI/DataTable/ConfigText.bytes", "old table");
        content.AddFile("lua64/main.lua", "old script");
        // With version 1 stored and 3 wanted, entries 2 and 3 are new, 1 is already there and 4 is
        // too late. The entry cdnUpdate.txt is itself a list, with Windows line ends, that names
        // the script twice. Four requests are therefore enough: two lists, the table and the
        // script.
        List("2\tGUI/DataTable/ConfigText.bytes\n3\tcdnUpdate.txt\n1\tshipped.txt\n4\tunreleased.txt\n");
        server.Serve("/cdnUpdate.txt", {"header\r\n2\tlua64/main.lua\r\n3\tlua64/main.lua\r\n"});
        server.Serve("/GUI/DataTable/ConfigText.bytes", {"new table"});
        server.Serve("/lua64/main.lua", {"new script"});
    }
    void List(const std::string& lines) { server.Serve("/update.txt", {"header\n" + lines}); }

    /// Patches to version 3, until the patch ends or `cutOff` says so.
    void Run(const std::function<bool()>& cutOff = [] { return false; }) {
        Patch patch(server.Address(), StoredVersion(), 3);
        const TaskHandle run = GameManager::Instance().StartTask(patch.Run());
        while (run.IsRunning() && !cutOff()) {
            StepFrames();
            // Gives the threads that carry the transfers a chance to run between frames.
            std::this_thread::yield();
        }
        // Matters when a test cuts the patch off: the task must not go on while the files are
        // taken up.
        run.Stop();
        UseUpdatedFiles(/*builtInVersion=*/1);
    }
    static std::string Table() {
        return *AsyncLoader::Instance().LoadData("ConfigText", "GUI/DataTable/", ".bytes").SyncLoad();
    }
    static std::string Script() { return *AsyncLoader::Instance().LoadData("main", "lua64/", ".lua").SyncLoad(); }
    // Compares whole paths, so it does not count the main list, whose requests carry a query after
    // the name.
    long TimesAsked(const std::string& path) const { return std::ranges::count(server.Requests(), path); }

    const TestContent content;
    HttpServer server;
};

TEST_F(Patching, FetchesWhatIsNewOnceAndThenUsesIt) {
    Run();
    EXPECT_EQ(Table(), "new table");
    EXPECT_EQ(Script(), "new script");
    EXPECT_EQ(StoredVersion(), 3);
    EXPECT_EQ(server.Requests().size(), 4);
    EXPECT_THAT(server.Requests()[0], testing::StartsWith("/update.txt?p="));
    EXPECT_FALSE(std::filesystem::exists(content.data / "GUI/DataTable/ConfigText.bytes")) << "the name is scrambled";
    EXPECT_FALSE(std::filesystem::exists(content.data / resumeListName));
}

TEST_F(Patching, KeepsAnEarlierPatchOfAFileWhoseNextVersionIsNotOutYet) {
    WriteUpdateList(mainListName, {{2, "lua64/main.lua"}});
    // The script was patched to version 2 earlier. Its entry in the new list is for version 4,
    // beyond the wanted 3, so it is not fetched, but the earlier patch must stay in use.
    content.data.Write("lua64/main.lua", "script of version 2");
    RaiseStoredVersion(2);
    List("3\tGUI/DataTable/ConfigText.bytes\n4\tlua64/main.lua\n");
    Run();
    EXPECT_EQ(Table() + ", " + Script(), "new table, script of version 2");
}

TEST_F(Patching, FetchesFiftyFilesAtOnce) {
    std::string lines;
    for (int i = 0; i < 60; ++i) {
        lines += fmt::format("2\t{}.txt\n", i);
        server.Serve(fmt::format("/{}.txt", i), {"bytes"});
    }
    server.ServeWith("/update.txt", [&] {
        // Held from the moment the list is served, so the file requests pile up unanswered and
        // their number shows the limit.
        server.Hold(true);
        return HttpAnswer{"header\n" + lines};
    });
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int framesAtFifty = 0;
    Run([&] {
        // Leaves out the request for the list. The lower bound of 1 keeps the unsigned subtraction
        // from wrapping while nothing has been asked.
        const size_t filesAsked = std::max<size_t>(server.Requests().size(), 1) - 1;
        // Counts only frames with at least 50 files asked. At the twentieth there has been time
        // for a 51st request, so exactly 50 proves the limit, and the server may answer again.
        if (filesAsked >= 50 && ++framesAtFifty == 20) {
            EXPECT_EQ(filesAsked, 50);
            server.Hold(false);
        }
        // Ends a run that is stuck after 30 seconds instead of leaving the test hanging.
        return std::chrono::steady_clock::now() > patience;
    });
    EXPECT_EQ(server.Requests().size(), 61);
    EXPECT_EQ(StoredVersion(), 3);
}

TEST_F(Patching, AFileThatFailsSixTimesChangesNothingAndTheNextTryResumes) {
    server.Serve("/lua64/main.lua", {.body = "new scr", .cutShort = true});
    {
        const LogCapture log;
        Run();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("main.lua")));
    }
    EXPECT_EQ(TimesAsked("/lua64/main.lua"), 6);
    EXPECT_EQ(StoredVersion(), 1);
    // The table may already have been fetched, but an unfinished patch puts none of its files to
    // use.
    EXPECT_EQ(Table() + Script(), "old tableold script");

    // The two files are fetched side by side, so the table may or may not have been saved before
    // the script failed. If it was, the next run must not ask for it again; if not, it is asked
    // for a second time.
    const bool tableWasSaved = !ReadUpdateList(resumeListName)->empty();
    server.Serve("/lua64/main.lua", {"new script"});
    Run();
    EXPECT_EQ(Table() + Script(), "new tablenew script");
    EXPECT_EQ(TimesAsked("/GUI/DataTable/ConfigText.bytes"), tableWasSaved ? 1 : 2);
}

TEST_F(Patching, AnEmptyListFailsAndANextOneStillPatches) {
    server.Serve("/update.txt", {""});
    {
        const LogCapture log;
        Run();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("update.txt is empty")));
    }
    EXPECT_EQ(StoredVersion(), 1);
    EXPECT_EQ(Table() + Script(), "old tableold script");

    List("");  // its header, and nothing new
    Run();
    EXPECT_EQ(StoredVersion(), 3);
    EXPECT_EQ(Table() + Script(), "old tableold script");
}

TEST_F(Patching, CutOffAfterEveryFileItStillEndsWhole) {
    // Each run is stopped as soon as the resume list changes, that is, when progress has been
    // saved. Until the version rises, both files must read as old, never one new and one old; four
    // runs must be enough to finish.
    for (int runs = 0; StoredVersion() == 1; ++runs) {
        ASSERT_LT(runs, 4);
        EXPECT_EQ(Table() + Script(), "old tableold script");
        Run([saved = ReadUpdateList(resumeListName)] { return ReadUpdateList(resumeListName) != saved; });
    }
    EXPECT_EQ(Table() + Script(), "new tablenew script");
}

TEST_F(Patching, AFileThatCannotBeSavedFailsThePatch) {
    // A plain file takes the name of the folder that the script needs, so saving must fail.
    content.data.Write("lua64", "a file where the folder should be");
    const LogCapture log;
    Run();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("lua64")));
    EXPECT_EQ(StoredVersion(), 1);
}

TEST_F(Patching, ADamagedListThatCannotBeSetAsideStaysInItsPlace) {
    const auto damaged = content.data.Write("update.txt", "header\n2\tlua64/main");
    // A folder with something in it cannot be replaced by the copy, so setting the list aside
    // fails. The list then has to keep its bytes, and one error tells of both.
    content.data.Write("update.txt.damaged/older", "a folder where the copy should go");
    const LogCapture log;
    UseUpdatedFiles(/*builtInVersion=*/1);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("update.txt is damaged"), HasSubstr("stays as it is"))));
    EXPECT_EQ(ReadFile(damaged), "header\n2\tlua64/main");
}

TEST_F(Patching, RefusesAListThatReachesBeyondTheContent) {
    // Besides paths that climb out or start at the root, the list may not name files that the
    // client keeps for itself in the data folder.
    for (const char* file : {"../outside", "/etc/passwd", "a/../../b", "user/preferences.json", "tempUpdate.txt"}) {
        const LogCapture log;
        List(fmt::format("2\tlua64/main.lua\n2\t{}\n", file));
        Run();
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("update.txt: line 3"))) << file;
    }
    // The valid entry before the bad one was not saved either: the list is refused as a whole.
    EXPECT_TRUE(std::filesystem::is_empty(content.data.Path()));
}

}  // namespace
}  // namespace lantern
