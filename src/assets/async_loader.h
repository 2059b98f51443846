#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "assets/data_loader.h"
#include "base/singleton.h"
#include "config/name_scrambler.h"

namespace lantern {

class Archive;

/// Where content files lie: in the application package or, once a patch has replaced them, in the data directory.
class AsyncLoader : public Singleton<AsyncLoader> {
public:
    std::filesystem::path ASSETS_PATH;
    std::filesystem::path UPDATE_PATH;
    NameScrambler names;

    void InitPath(std::filesystem::path package, std::filesystem::path dataDirectory);

    /// Both go by the last segment of the plain name.
    bool IsFileUpdated(std::string_view filename) const;
    void MarkUpdated(std::string_view filename);

    /// The loader of a data file. `type` is the extension, with its dot.
    DataLoader LoadData(const std::string& filename, const std::string& dir, const std::string& type) const;

    /// The archive of the asset `name`. In the change-game mode that under "ChangeGame/" goes first, except for sounds.
    std::shared_ptr<Archive> OpenArchive(const std::string& folder, const std::string& name) const;

    bool Exists(const std::string& plainPath) const { return std::filesystem::exists(Locate(plainPath)); }

private:
    bool IsPatched(const std::string& plainPath) const;
    std::filesystem::path Locate(const std::string& plainPath) const;

    std::set<std::string, std::less<>> updated_;
};

/// The entry that an asset's archive is for: it is named like the asset, in any case, and JSON goes first.
std::string MainEntry(const Archive& archive, const std::string& name);

}  // namespace lantern
