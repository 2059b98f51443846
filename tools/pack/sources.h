#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "pack/rules.h"

namespace lantern::pack {

/// What becomes one file of the package: a file, a folder named "NAME.pak" that becomes an archive, or a file that a
/// rule has compiled.
class Source {
public:
    /// Names that start with a dot are left out.
    static std::vector<Source> FindAll(const std::filesystem::path& folder);

    const std::string& Path() const { return path_; }
    std::string OutputPath() const { return PackedPath(folder_, path_); }
    /// Changes whenever `Output` would, and costs no compression.
    std::string Fingerprint();
    std::string Output() const;

private:
    Source(std::filesystem::path folder, std::string path) : folder_(std::move(folder)), path_(std::move(path)) {}

    bool IsArchive() const { return !entries_.empty(); }
    std::vector<PackFile> PackedEntries() const;

    std::filesystem::path folder_;
    std::string path_;
    std::vector<std::string> entries_;
    /// That of a compiled file, or of a file that packing changes, once its fingerprint was taken.
    std::optional<std::string> output_;
};

/// Below a folder, the files that are packed: names that start with a dot are left out.
std::set<std::string> FilesBelow(const std::filesystem::path& folder);

/// SHA-256, in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace lantern::pack
