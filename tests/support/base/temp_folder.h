#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lantern {

/// A new folder that is removed, with all it holds, at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    /// Makes the folders on the way, and answers the file's path.
    std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};

/// A path below the root of the source tree, for fixtures.
std::filesystem::path SourcePath(const std::filesystem::path& name);

/// A path below the build folder, where the programs lie.
std::filesystem::path BuildPath(const std::filesystem::path& name);

}  // namespace lantern
