#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lantern::pack {

/// Paths are those in the package.
struct PackReport {
    std::vector<std::string> written;
    std::vector<std::string> removed;
    int unchanged = 0;
};

/// Brings the application package in `outFolder` up to date with its sources. Every source is checked before
/// anything is written, and only files that an earlier run made are ever removed.
PackReport Pack(const std::filesystem::path& sourceFolder, const std::filesystem::path& outFolder);

}  // namespace lantern::pack
