/*
 * Runs built programs as child processes whose output and errors share one pipe, which the tests
 * read line by line. `Writes` and `Ends` both read through `ReadLine`, so each takes up where the
 * last stopped, and `Succeeds` judges the status that `Ends` collects. A practice server tells its
 * port in its first line, and a driven client is started with that port and a data folder it keeps
 * between runs.
 */
#include "app/programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "base/error.h"
#include "base/parse.h"
#include "base/text.h"

namespace lantern {
namespace {

Arguments ServerOptions(Arguments options, int port) {
    options.insert(options.end(), {"--seed", "1", "--port", std::to_string(port)});
    return options;
}

}  // namespace

Program::Program(const std::string& name, const Arguments& arguments, const std::filesystem::path& folder) {
    Arguments words{BuildPath(name)};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into `words`, which must not change or go before the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    int ends[2];
    // The child's copies made by dup2 lose the close-on-exec flag, so it keeps the pipe only as
    // its output and errors.
    if (pipe2(ends, O_CLOEXEC) != 0) throw Error("there is no pipe for {}", name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const int failure = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, reading would never meet the end of the output.
    close(ends[1]);
    output_ = ends[0];
    if (failure == 0) return;
    // The destructor does not run for a constructor that throws.
    close(output_);
    throw Error("{} does not start: {}", name, std::strerror(failure));
}

Program::~Program() {
    // `Ends` leaves 0 here once it has waited; kill with 0 would signal the test's own process
    // group.
    if (pid_ != 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    close(output_);
}

std::string Program::ReadLine() const {
    std::string line;
    // Reads single bytes so that nothing past the newline is taken from the pipe. A blank line
    // comes back as "\n", which keeps "" for the end.
    for (char letter = 0; letter != '\n' && read(output_, &letter, 1) == 1;) line += letter;
    return line;
}

testing::AssertionResult Program::Writes(const std::string& text) const {
    std::string written;
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) {
        if (Contains(line, text)) return testing::AssertionSuccess();
        written += line;
    }
    return testing::AssertionFailure() << "it ended after:\n" << written;
}

testing::AssertionResult Program::Succeeds() {
    const auto [status, written] = Ends();
    return status == 0 ? testing::AssertionSuccess()
                       : testing::AssertionFailure() << "status " << status << ":\n"
                                                     << written;
}

Program::Ending Program::Ends() {
    Ending ending;
    // Reads everything before waiting, as a child facing a full pipe would block and never end.
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) ending.written += line;
    waitpid(std::exchange(pid_, 0), &ending.status, 0);
    return ending;
}

PracticeServer::PracticeServer(Arguments options, int port)
    : program_("lantern-server", ServerOptions(std::move(options), port)) {
    const std::string line = program_.ReadLine();
    port_ = Parse<int>(line.substr(0, line.find('\n')));
}

Program DrivenClient::Start(const std::filesystem::path& scenario) const {
    const auto settings = folder_.Write("settings.json", R"({"windowWidth": 480, "windowHeight": 270})");
    return {"lantern-drive",
            {"--headless", "--draw-every", "15", "--config", settings, "--content", content_, "--data",
             folder_ / "data", "--login", fmt::format("127.0.0.1:{}", port_), scenario}};
}

std::filesystem::path DrivenClient::Scenario(const std::string& code) const {
    return folder_.Write("scenario.lua",
                         fmt::format("local steps = dofile([[{}]]) {}", SourcePath("sample/steps.lua").string(), code));
}

}  // namespace lantern
