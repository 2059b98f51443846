// lantern-server: the practice server of the sample. It is a fixture, not a game server.

#include <cstdlib>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "assets/async_loader.h"
#include "base/log.h"
#include "config/table_registry.h"
#include "platform/engine/archive/archive.h"
#include "server/server.h"

namespace lantern::server {
namespace {

// Prepares the loader before any table is read: the content path and the optional name scrambler
// have to be in place when LoadData looks up the first file. One entry of resources.pak serves as
// the key for all tables, so it is read once, ahead of the loop. A table file that cannot be
// loaded ends the start.
void LoadTables(const std::filesystem::path& content) {
    const auto resources = Archive::Open(content / "resources.pak");
    AsyncLoader& files = AsyncLoader::Instance();
    files.InitPath(content, {});
    if (resources->Has("SourceText")) files.names = NameScrambler(resources->Read("SourceText"));
    const std::string key = resources->Read("Icon/Icon.png");
    for (const IBaseTable* table : LoadingTables()) {
        DataLoader file = files.LoadData(table->Name(), "GUI/DataTable/", ".bytes");
        table->LoadTable(Required(file.SyncLoad(), table->Name()), key);
    }
}

struct Options {
    uint16_t port = 9801;
    uint16_t gamePort = 0;
    bool changeGame = false;
    // Drawn anew for each Options, so fights differ from run to run unless --seed replaces it.
    uint32_t seed = std::random_device()();
};

// Registers the handlers before the first Poll, so that no early request goes unanswered for want
// of one. The socket already listens once the Server is built, so whoever reads the printed port
// can connect at once.
[[noreturn]] void Run(const Options& options) {
    Server server(options.port);
    ServeLogin(server, options.changeGame ? 2 : 0, options.gamePort);
    ServePlayer(server);
    ServeTown(server);
    ServeFights(server, options.seed);
    ServePastimes(server);
    ServeOutings(server);
    fmt::print("{}\n", server.Port());
    // Standard output to a pipe is buffered in full, and the loop below never ends to flush it.
    std::fflush(stdout);
    for (;;) {
        server.Poll();
        // Poll does not wait, so without this pause the loop would keep a processor core busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace
}  // namespace lantern::server

int main(int argc, char** argv) {
    CLI::App command("The practice server: it listens on loopback, prints its port, and keeps its players in memory");
    // Taken from the executable's own path, so the default does not depend on the working
    // directory.
    std::filesystem::path content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    lantern::server::Options options;
    command.add_option("--content", content, "The application package")->type_name("DIR")->capture_default_str();
    command.add_option("--port", options.port, "0 takes any free port")->type_name("N")->capture_default_str();
    command
        .add_option("--game-port", options.gamePort,
                    "The game server's port that the log-in answer names, as of a proxy in front; 0 names its own")
        ->type_name("N");
    command.add_flag("--change-game", options.changeGame, "Switches clients to the alternate presentation");
    command.add_option("--seed", options.seed, "Makes the fights repeatable")->type_name("N");
    CLI11_PARSE(command, argc, argv);

    // The battle set-ups wake the game's main behaviour and its mixer, which must take neither a sound card nor
    // signals.
    setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", /*replace=*/1);

    // Run never returns, so control gets past this call only after a failure, hence the fixed exit
    // code.
    lantern::Guarded("lantern-server", [&] {
        lantern::server::LoadTables(content);
        lantern::server::Run(options);
    });
    return EXIT_FAILURE;
}
