/*
 * Checks the reading and atomic writing of files, the cleaning up after writers that died, and the
 * test for paths that stay inside a folder. Failures are brought about on purpose, with a
 * simulated full disk and a process that has already ended.
 */
#include "platform/device/files.h"

#include <sys/wait.h>
#include <unistd.h>

#include "support/base/errors.h"
#include "support/base/temp_folder.h"
#include "support/device/full_disk.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

TEST(Files, WritesAndReadsAnyBytes) {
    const TempFolder folder;
    // Zero bytes, a CRLF and a byte that is not valid UTF-8 would each show a reader or writer
    // that treats the data as text.
    const std::string bytes = std::string(200'000, '\0') + "\r\n\xFF";
    WriteFileAtomically(folder / "a/b/data", "old");
    WriteFileAtomically(folder / "a/b/data", bytes);
    EXPECT_EQ(ReadFile(folder / "a/b/data"), bytes);
}

TEST(Files, AbsentDiffersFromUnreadable) {
    const TempFolder folder;
    fs::create_directory(folder / "folder");
    // Absence is an ordinary answer for TryReadFile and an error for ReadFile. Something that
    // exists but cannot be read is an error for TryReadFile too.
    EXPECT_EQ(TryReadFile(folder / "absent"), std::nullopt);
    EXPECT_ERROR(ReadFile(folder / "absent"), "absent: cannot be read");
    EXPECT_ERROR(TryReadFile(folder / "folder"), "folder: cannot be read");
}

TEST(Files, AFullDiskKeepsTheOldFileAndLeavesNoLitter) {
    const TempFolder folder;
    folder.Write("data", "old");
    {
        const FullDisk full;
        EXPECT_ERROR(WriteFileAtomically(folder / "data", std::string(100, 'x')), "data: cannot be written");
    }

    EXPECT_EQ(folder.Read("data"), "old");
    // Only "data" may be left; a second entry would be the unfinished copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, OnlyTheLeftoversOfEndedWritersAreRemoved) {
    const TempFolder folder;
    const pid_t ended = fork();
    // _exit ends the child at once, without running the cleanup that belongs to the test process.
    if (ended == 0) _exit(0);
    // Until it is waited for, the ended child still holds its process number and could pass for a
    // living writer.
    waitpid(ended, nullptr, 0);
    const auto leftover = [&](pid_t writer, const char* where) {
        return folder.Write(fmt::format("{}.{}-0123abcd.partial", where, writer), "half");
    };
    // Kept are a partial file whose writer, this process, is alive, and two whose names end alike
    // but carry no process number.
    const fs::path kept[] = {leftover(getpid(), ""), folder.Write("a/.partial", "x"), folder.Write("a/b.partial", "x")};
    const fs::path removed[] = {leftover(ended, ""), leftover(ended, "a/b/")};

    RemoveLeftoverWrites(folder.Path());
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
    for (const fs::path& file : removed) EXPECT_FALSE(fs::exists(file)) << file;
    RemoveLeftoverWrites(folder / "absent");
}

TEST(Files, OnlyPathsThatStayInsideAreSafe) {
    using namespace std::string_view_literals;
    for (const auto path : {"a", "GUI/atlas/主城.pak", "a..b/..c"}) EXPECT_TRUE(IsSafeRelativePath(path)) << path;
    // The literals keep their length, so the last path really contains its zero byte. Backslashes
    // and drive letters are refused as well, though they mean nothing special to a POSIX file
    // system.
    for (const auto path : {""sv, "."sv, "../x"sv, "a/../../x"sv, "/x"sv, "a/"sv, "..\\x"sv, "C:x"sv, "..\0/x"sv}) {
        EXPECT_FALSE(IsSafeRelativePath(path)) << path;
    }
}

}  // namespace
}  // namespace lantern
