#include "pack/rules.h"

#include <fnmatch.h>

#include "base/json.h"
#include "platform/device/files.h"

namespace lantern::pack {
namespace {

namespace fs = std::filesystem;

/// Every rule whose pattern fits a source's path applies, from the top; a file that none fits is copied. Both steps
/// get the source folder, where keys lie.
struct Rule {
    /// A shell pattern, in which '*' also crosses folders.
    const char* pattern = "";
    /// Checks or changes the bytes of a file, inside an archive or not.
    void (*convert)(PackFile& file, const fs::path& sourceFolder) = nullptr;
    /// Changes the path of a file or of an archive. The entries of an archive keep their names.
    void (*rename)(std::string& path, const fs::path& sourceFolder) = nullptr;

    bool Fits(const std::string& path) const { return fnmatch(pattern, path.c_str(), 0) == 0; }
};

void CheckJson(PackFile& file, const fs::path& /*sourceFolder*/) {
    Json::Parse(file.bytes, file.path);
}

constexpr Rule rules[] = {
    {.pattern = "*.json", .convert = CheckJson},
    {.pattern = "*.gltf", .convert = CheckJson},
};

}  // namespace

std::string PackedBytes(const fs::path& sourceFolder, const std::string& path) {
    PackFile file{path, ReadFile(sourceFolder / path)};
    for (const Rule& rule : rules) {
        if (rule.convert && rule.Fits(path)) rule.convert(file, sourceFolder);
    }
    return std::move(file.bytes);
}

std::string PackedPath(const fs::path& sourceFolder, const std::string& path) {
    std::string packed = path;
    for (const Rule& rule : rules) {
        if (rule.rename && rule.Fits(path)) rule.rename(packed, sourceFolder);
    }
    return packed;
}

}  // namespace lantern::pack
