/*
 * Reads whole files and replaces them so that a reader finds either the old content or the new. A
 * write goes to a temporary file in the target's folder, is flushed, and is then renamed over the
 * target. The temporary name carries the process number, which lets the cleanup tell an abandoned
 * write from a running one. Relative paths are judged by their text alone, without asking the file
 * system.
 */
#include "platform/device/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <random>
#include <system_error>

#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

// Cannot be copied, because two owners would close the same number twice and the second close
// could hit a file opened since.
class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    ~Descriptor() {
        if (IsOpen()) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

// Takes the reason as an argument, so a caller can save `errno` before cleaning up.
[[noreturn]] void Fail(const fs::path& path, std::string_view action, int reason) {
    throw Error("{}: cannot be {}: {}", path.string(), action, std::generic_category().message(reason));
}

bool WriteAndFlush(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) bytes.remove_prefix(count);
    }
    // Must precede the rename; otherwise a power cut could leave the final name on a file whose
    // content never reached the disk.
    return fsync(file.Number()) == 0;
}

/// Makes a rename survive a power cut. Some file systems cannot, and the file is whole either way.
void FlushFolder(const fs::path& path) {
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen()) fsync(folder.Number());
}

constexpr std::string_view temporaryEnding = ".partial";

/// A name of its own, so that two processes never write into one file: ".PID-RANDOM.partial".
fs::path TemporaryNameIn(const fs::path& folder) {
    // Process 412 drawing 255 gets ".412-000000ff.partial".
    return folder / fmt::format(".{}-{:08x}{}", getpid(), std::random_device()(), temporaryEnding);
}

/// Whether a file is the temporary file of a write whose process has ended.
bool IsLeftoverWrite(const fs::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with('.') || !name.ends_with(temporaryEnding)) return false;
    // In ".412-000000ff.partial" the dash is at index 4, so three characters from index 1 give
    // "412".
    const auto writer = TryParse<pid_t>(name.substr(1, name.find('-') - 1));
    // Signal 0 only tests for the process. ESRCH means it is gone, while EPERM would mean it runs
    // under another user. Numbers below 1 are refused because `kill` takes them as process groups.
    return writer && *writer > 0 && kill(*writer, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    auto bytes = TryReadFile(path);
    // A missing folder on the way is reported like a missing file.
    if (!bytes) Fail(path, "read", ENOENT);
    return std::move(*bytes);
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(path, "read", errno);
    }
    std::string bytes;
    std::array<char, 65536> chunk;
    // Zero marks the end of the file. An interrupted read gives -1, which keeps the loop going and
    // appends nothing.
    while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail(path, "read", errno);
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, FileAccess access) {
    // The temporary file has to share the target's folder, as a rename cannot cross file systems.
    // A bare file name means the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) Fail(path, "written", failure.value());

    const fs::path temporary = TemporaryNameIn(folder);
    // The process's umask still takes bits away: 0666 under umask 022 becomes 0644.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const Descriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.IsOpen()) Fail(path, "written", errno);
    if (!WriteAndFlush(file, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since `unlink` may overwrite `errno`.
        const int reason = errno;
        unlink(temporary.c_str());
        Fail(path, "written", reason);
    }
    FlushFolder(folder);
}

void RemoveLeftoverWrites(const fs::path& folder) {
    std::error_code failure;  // what cannot be read or removed is left as it is
    // `increment` reports an error through `failure`, which ends the walk, where `++` would throw.
    for (auto file = fs::recursive_directory_iterator(folder, failure); !failure && file != fs::end(file);
         file.increment(failure)) {
        // Kept apart from `failure`, so one file that cannot be removed does not end the walk.
        std::error_code ignored;
        if (file->is_regular_file(ignored) && IsLeftoverWrite(file->path())) fs::remove(file->path(), ignored);
    }
}

bool IsSafeRelativePath(std::string_view path) {
    // Taken as unsigned, since UTF-8 bytes above 127 could otherwise be negative and count as
    // control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    // Refuses "a/../b" for its middle piece, whereas a name such as "..a" passes.
    const auto isNoName = [](const std::string& piece) { return piece.empty() || piece == "." || piece == ".."; };
    return std::ranges::none_of(path, isForbidden) && std::ranges::none_of(Split(path, '/'), isNoName);
}

}  // namespace lantern
