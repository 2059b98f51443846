#include "pack/rules.h"

#include <fnmatch.h>

#include <algorithm>

#include "base/error.h"
#include "base/json.h"
#include "config/name_scrambler.h"
#include "pack/content_checks.h"
#include "pack/layout_source.h"
#include "pack/table_source.h"
#include "platform/device/files.h"

namespace lantern::pack {
namespace {

namespace fs = std::filesystem;

/// Every rule whose pattern fits a source's path applies, from the top; a file that none fits is copied. Each step
/// gets the source folder, where keys lie.
struct Rule {
    /// A shell pattern, in which '*' also crosses folders.
    const char* pattern = "";
    /// Makes files out of all the fitting sources together, if there are any. What it makes can still be renamed.
    std::vector<PackFile> (*compile)(const fs::path& sourceFolder) = nullptr;
    /// Checks the bytes of a file, inside an archive or not.
    void (*check)(const PackFile& file, const fs::path& sourceFolder) = nullptr;
    /// Changes the bytes of a file, inside an archive or not.
    void (*convert)(PackFile& file, const fs::path& sourceFolder) = nullptr;
    /// Changes the path of a file or of an archive. The entries of an archive keep their names.
    void (*rename)(std::string& path, const fs::path& sourceFolder) = nullptr;

    bool Fits(const std::string& path) const { return fnmatch(pattern, path.c_str(), 0) == 0; }
};

void CheckJson(const PackFile& file, const fs::path& /*sourceFolder*/) {
    Json::Parse(file.bytes, file.path);
}

/// The client unscrambles its tables with the bytes of the application's icon.
std::vector<PackFile> CompileTables(const fs::path& sourceFolder) {
    const std::string folder = "GUI/DataTable/";
    const fs::path icon = sourceFolder / "resources.pak/Icon/Icon.png";
    const std::string key = TryReadFile(icon).value_or("");
    if (key.empty()) throw Error("{}: the tables need this icon as their key", icon.string());
    std::vector<PackFile> files;
    for (TableFile& table : PackTables(sourceFolder / folder, key)) {
        files.push_back({folder + table.tableName + ".bytes", std::move(table.bytes)});
    }
    return files;
}

void ScrambleName(std::string& path, const fs::path& sourceFolder) {
    const auto keys = TryReadFile(sourceFolder / "resources.pak/SourceText");
    path = (keys ? NameScrambler(*keys) : NameScrambler()).StoredPath(path);
}

constexpr const char* layoutParts = "GUI/parts.json";

std::vector<PackFile> LeaveOut(const fs::path& /*sourceFolder*/) {
    return {};
}

void PackLayout(PackFile& file, const fs::path& sourceFolder) {
    const auto partsText = TryReadFile(sourceFolder / layoutParts);
    const auto parts = partsText ? std::optional(Json::Parse(*partsText, layoutParts)) : std::nullopt;
    const WindowLayout layout = ReadLayoutSource(fs::path(file.path).stem(), Json::Parse(file.bytes, file.path), parts);
    CheckLayoutPictures(layout, file.path, sourceFolder);
    file.bytes = WriteLayout(layout);
}

void NameLayout(std::string& path, const fs::path& /*sourceFolder*/) {
    path = fmt::format("{}{}{}{}", FastGUI::folder, FastGUI::MAGIC_STRING, fs::path(path).stem().string(),
                       FastGUI::extension);
}

constexpr Rule rules[] = {
    {.pattern = "GUI/DataTable/*.tsv", .compile = CompileTables},
    {.pattern = layoutParts, .compile = LeaveOut},
    {.pattern = "*.json", .check = CheckJson},
    {.pattern = "GUI/data/*.json", .convert = PackLayout, .rename = NameLayout},
    {.pattern = "*.gltf", .check = CheckJson},
    // Modules are read under each of these names; "NAME.lua.bytes" is found where names are not scrambled.
    {.pattern = "*.lua", .check = CheckScript},
    {.pattern = "*.lua.txt", .check = CheckScript},
    {.pattern = "*.lua.bytes", .check = CheckScript},
    {.pattern = "*.png", .check = CheckPicture},
    {.pattern = "*.jpg", .check = CheckPicture},
    // Whatever lies in a folder: "resources.pak", which holds the keys, keeps its name.
    {.pattern = "*/*", .rename = ScrambleName},
};

}  // namespace

std::vector<PackFile> CompileGroups(const fs::path& sourceFolder, std::set<std::string>& paths) {
    std::vector<PackFile> files;
    for (const Rule& rule : rules) {
        if (!rule.compile || std::erase_if(paths, [&](const std::string& path) { return rule.Fits(path); }) == 0)
            continue;
        for (PackFile& file : rule.compile(sourceFolder)) files.push_back(std::move(file));
    }
    return files;
}

std::string PackedBytes(const fs::path& sourceFolder, const std::string& path) {
    PackFile file{path, ReadFile(sourceFolder / path)};
    for (const Rule& rule : rules) {
        if (!rule.Fits(path)) continue;
        if (rule.check) rule.check(file, sourceFolder);
        if (rule.convert) rule.convert(file, sourceFolder);
    }
    return std::move(file.bytes);
}

bool ChangesBytes(const std::string& path) {
    return std::ranges::any_of(rules, [&](const Rule& rule) { return rule.convert && rule.Fits(path); });
}

std::string PackedPath(const fs::path& sourceFolder, const std::string& path) {
    std::string packed = path;
    for (const Rule& rule : rules) {
        if (rule.rename && rule.Fits(path)) rule.rename(packed, sourceFolder);
    }
    return packed;
}

}  // namespace lantern::pack
