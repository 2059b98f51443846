#pragma once

#include <filesystem>

#include "assets/async_loader.h"
#include "config/table_registry.h"
#include "platform/engine/archive/resources.h"
#include "support/base/temp_folder.h"

namespace lantern {

/// Where the build puts the packed sample: beside the programs.
inline std::filesystem::path SamplePackage() {
    return BuildPath("content");
}

/// Makes it, or a copy of it, the client's package, and loads its tables.
inline void MountSample(const std::filesystem::path& package = SamplePackage()) {
    AsyncLoader& loader = AsyncLoader::Instance();
    Resources::Mount(Archive::Open(package / "resources.pak"));
    loader.names = NameScrambler(Resources::BuiltIn().Read("SourceText"));
    loader.InitPath(package, package);
    const std::string key = Resources::BuiltIn().Read("Icon/Icon.png");
    for (const IBaseTable* table : AllTables()) {
        table->LoadTable(loader.LoadData(table->Name(), "GUI/DataTable/", ".bytes").SyncLoad().value(), key);
    }
}

}  // namespace lantern
