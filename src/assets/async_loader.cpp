/*
 * Turns the plain names of content files into the paths they are read from, and opens data files
 * and archives there. LoadData, OpenArchive and Exists all go through Locate, which picks the data
 * directory for a file that is marked as updated and present there, and the package otherwise.
 * Both roots start out empty, so InitPath belongs before the first lookup.
 */
#include "assets/async_loader.h"

#include "base/error.h"
#include "base/text.h"
#include "core/change_game.h"
#include "platform/device/files.h"
#include "platform/engine/archive/archive.h"

namespace lantern {
namespace {

std::string_view LastSegment(std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
    return path.substr(path.rfind('/') + 1);
}

/// Archives are known by their lower-case names.
std::string UpdateKey(std::string_view filename) {
    // "Prefabs/Hero.pak" becomes "hero.pak", while "GUI/DataTable/Item.bytes" keeps its case as
    // "Item.bytes".
    return filename.ends_with(".pak") ? ToLower(LastSegment(filename)) : std::string(LastSegment(filename));
}

}  // namespace

void AsyncLoader::InitPath(std::filesystem::path package, std::filesystem::path dataDirectory) {
    ASSETS_PATH = std::move(package);
    UPDATE_PATH = std::move(dataDirectory);
}

bool AsyncLoader::IsFileUpdated(std::string_view filename) const {
    return updated_.contains(UpdateKey(filename));
}

void AsyncLoader::MarkUpdated(std::string_view filename) {
    updated_.insert(UpdateKey(filename));
}

std::filesystem::path AsyncLoader::Locate(const std::string& plainPath) const {
    if (!IsSafeRelativePath(plainPath)) throw Error("\"{}\" is not the name of a content file", plainPath);
    return (IsPatched(plainPath) ? UPDATE_PATH : ASSETS_PATH) / names.StoredPath(plainPath);
}

// The file that was updated may be a namesake in another folder.
bool AsyncLoader::IsPatched(const std::string& plainPath) const {
    return IsFileUpdated(plainPath) && std::filesystem::exists(UPDATE_PATH / names.StoredPath(plainPath));
}

DataLoader AsyncLoader::LoadData(const std::string& filename, const std::string& dir, const std::string& type) const {
    const std::string path = dir + filename + type;
    return {Locate(path), IsPatched(path)};
}

std::shared_ptr<Archive> AsyncLoader::OpenArchive(const std::string& folder, const std::string& name) const {
    const std::string path = folder + ToLower(name) + ".pak";
    const std::string alternate = "ChangeGame/" + path;
    // Exists comes last, so the disk is asked only in the change-game mode and not for sounds.
    const bool useAlternate = IsChangeGame() && !folder.starts_with("Sound/") && Exists(alternate);
    return Archive::Open(Locate(useAlternate ? alternate : path));
}

std::string MainEntry(const Archive& archive, const std::string& name) {
    const std::string stem = ToLower(LastSegment(name));
    std::string found;
    for (const std::string& entry : archive.Entries()) {
        const bool fits = ToLower(entry.substr(0, entry.rfind('.'))) == stem;
        // The first fitting entry stays unless a later one is JSON: of "hero.png", "hero.json" and
        // "hero.txt" the second is found.
        if (fits && (found.empty() || entry.ends_with(".json"))) found = entry;
    }
    if (found.empty()) throw Error("{}: the archive holds no entry of this name", archive.Place(stem));
    return found;
}

}  // namespace lantern
