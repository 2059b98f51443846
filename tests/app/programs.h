#pragma once

// The built programs, run on the packed sample as a user would run them.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/base/temp_folder.h"

namespace lantern {

using Arguments = std::vector<std::string>;

/// `Full` starts a program as on a full disk: every write to a file fails, even for root, and the files already there
/// stay as they are.
enum class Disk { Free, Full };

/// A running program of the build. It is killed when this goes.
class Program {
public:
    /// Runs in `folder`, or in the test's own when that is empty.
    Program(const std::string& name, const Arguments& arguments, Disk disk = Disk::Free,
            const std::filesystem::path& folder = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// The next line of its output and errors; "" once it has ended.
    std::string ReadLine() const;
    /// Reads on to a line that holds the text.
    testing::AssertionResult Writes(const std::string& text) const;
    /// Waits for its end. A failure holds all that it has written since the last line read.
    testing::AssertionResult Succeeds();

    struct Ending {
        int status = 0;  // as waitpid gives it
        std::string written;
    };
    /// Waits for its end, keeping all that it has written since the last line read.
    Ending Ends();

private:
    pid_t pid_ = 0;
    int output_ = -1;
};

/// lantern-server, on a free port unless one is given.
class PracticeServer {
public:
    explicit PracticeServer(Arguments options = {}, int port = 0);

    int Port() const { return port_; }
    /// What it writes after its port.
    const Program& Log() const { return program_; }

private:
    Program program_;
    int port_ = 0;
};

/// An installation of the client, whose data directory lasts from one scenario to the next.
class DrivenClient {
public:
    explicit DrivenClient(const PracticeServer& server) : port_(server.Port()) {}
    /// Logs in at a port of loopback, as that of a proxy in front of the server.
    explicit DrivenClient(int loginPort) : port_(loginPort) {}
    /// On a package of its own.
    DrivenClient(const PracticeServer& server, std::filesystem::path content)
        : port_(server.Port()), content_(std::move(content)) {}

    /// Starts lantern-drive, headless and in a small window, in the folder `from` if one is given.
    Program Start(const std::filesystem::path& scenario, Disk disk = Disk::Free,
                  const std::filesystem::path& from = {}) const;
    /// Fails as lantern-drive does: with the scenario, or on any logged error.
    testing::AssertionResult Plays(const std::filesystem::path& scenario, Disk disk = Disk::Free) const {
        return Start(scenario, disk).Succeeds();
    }
    /// Writes a scenario, in which `steps` is the module sample/steps.lua.
    std::filesystem::path Scenario(const std::string& code) const;
    /// Where the client keeps what it saves.
    std::filesystem::path Data() const { return folder_ / "data"; }

private:
    TempFolder folder_;
    int port_;
    std::filesystem::path content_ = BuildPath("content");
};

}  // namespace lantern
