#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "assets/async_loader.h"
#include "config/table_registry.h"
#include "platform/engine/archive/resources.h"

namespace lantern {

/// The sample's package, which the build puts beside the programs, with its tables loaded.
class PackedSample : public testing::Test {
protected:
    PackedSample() {
        AsyncLoader& loader = AsyncLoader::Instance();
        const auto package = buildFolder / "content";
        Resources::Mount(Archive::Open(package / "resources.pak"));
        loader.names = NameScrambler(Resources::BuiltIn().Read("SourceText"));
        loader.InitPath(package, package);
        const std::string key = Resources::BuiltIn().Read("Icon/Icon.png");
        for (const IBaseTable* table : AllTables()) {
            table->LoadTable(loader.LoadData(table->Name(), "GUI/DataTable/", ".bytes").SyncLoad().value(), key);
        }
    }

    template <Asset T>
    static std::shared_ptr<T> Load(const std::string& folder, const std::string& name) {
        const auto archive = AsyncLoader::Instance().OpenArchive(folder, name);
        return archive->Load<T>(MainEntry(*archive, name));
    }

    const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
};

}  // namespace lantern
