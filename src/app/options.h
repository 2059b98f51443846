#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace lantern {

/// The command line that `lantern` and `lantern-drive` share.
struct Options {
    std::filesystem::path content;
    std::filesystem::path data;
    std::filesystem::path config;
    std::string login;
    bool headless = false;
    std::optional<int64_t> frames;
    std::filesystem::path screenshot;

    /// Sets the defaults and lets `command` fill in the rest.
    void AddTo(CLI::App& command);
};

}  // namespace lantern
