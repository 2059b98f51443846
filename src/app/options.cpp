/*
 * Sets the default paths and ties each command-line option to its field. The defaults have to come
 * first, because capture_default_str records the value that a field holds at that moment. The
 * parser writes into the fields later, so the Options object must outlive the parsing.
 */
#include "app/options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

namespace lantern {
namespace {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as if it were unset.
    if (dataHome && fs::path(dataHome).is_absolute()) return dataHome;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

void Options::AddTo(CLI::App& command) {
    content = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    data = UserDataFolder() / "lantern";
    command.set_version_flag("--version", "Lantern " LANTERN_VERSION);
    command.add_option("--content", content, "The application package")->type_name("DIR")->capture_default_str();
    command.add_option("--data", data, "Where settings and patches are kept")->type_name("DIR")->capture_default_str();
    command.add_option("--login", login, "The login server")->type_name("HOST:PORT");
    command.add_option("--config", config, "Settings, as JSON")->type_name("FILE");
    command.add_flag("--headless", headless, "Draw without a window");
    // Zero and negative counts are refused, and the field stays empty without the option.
    command.add_option("--frames", frames, "Stop after this many frames")->type_name("N")->check(CLI::PositiveNumber);
    command.add_option("--screenshot", screenshot, "Save the last frame as PNG")->type_name("FILE");
}

}  // namespace lantern
