#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace lantern::pack {

/// A file on its way into the package.
struct PackFile {
    /// Below the source folder, such as "GUI/atlas/common.pak/atlas.json". Errors name the file by it.
    std::string path;
    std::string bytes;
};

/// Takes the sources that are compiled together out of `paths`, and answers the files that they make.
std::vector<PackFile> CompileGroups(const std::filesystem::path& sourceFolder, std::set<std::string>& paths);

/// What the source file at `path` holds in the package. Throws for a source that is not sound.
std::string PackedBytes(const std::filesystem::path& sourceFolder, const std::string& path);

/// Whether packing changes the bytes of the source file at `path`, rather than only checking them.
bool ChangesBytes(const std::string& path);

/// Where the source file, archive folder or compiled file at `path` lies in the package.
std::string PackedPath(const std::filesystem::path& sourceFolder, const std::string& path);

}  // namespace lantern::pack
