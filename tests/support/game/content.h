#pragma once

#include <string>

#include "assets/prefabs_factory.h"
#include "support/base/temp_folder.h"
#include "support/engine/archives.h"

namespace lantern {

/// An empty application package and data directory, which the client reads from now on. Names are scrambled.
class TestContent {
public:
    static constexpr const char* nameKeys = "11,2200,330000,44000000";

    TestContent();

    /// Stores a file of the package, given by its plain path: "lua64/plus.lua", "GUI/data/VX_Bag.bytes".
    void AddFile(const std::string& path, std::string_view bytes) const;
    /// Stores the archive of an asset, such as ("GUI/atlas/", "Common", {{"Common.json", ...}, {"Common.png", ...}}).
    void AddArchive(const std::string& folder, const std::string& name, const ArchiveEntries& entries) const;
    /// The same, with the archive's bytes.
    void AddZipped(const std::string& folder, const std::string& name, std::string_view zipped) const;
    /// Stores a template; `assets` are the entries that it may name.
    void AddTemplate(PrefabsFactory::CacheType cache, const std::string& name, const std::string& json,
                     ArchiveEntries assets = {}) const;
    /// Stores a template and loads it into its cache, which takes a frame.
    void CacheTemplate(PrefabsFactory::CacheType cache, const std::string& name, const std::string& json,
                       ArchiveEntries assets = {}) const;

    const TempFolder package;
    const TempFolder data;
};

/// Runs a task on the main behaviour, stepping frames until it ends. Throws when it has not after a minute of frames.
void RunTask(Task task);

}  // namespace lantern
