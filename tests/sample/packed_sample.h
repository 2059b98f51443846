#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "assets/async_loader.h"
#include "support/game/sample_package.h"

namespace lantern {

/// The sample's package, which the build puts beside the programs, with its tables loaded.
class PackedSample : public testing::Test {
protected:
    PackedSample() { MountSample(); }

    template <Asset T>
    static std::shared_ptr<T> Load(const std::string& folder, const std::string& name) {
        const auto archive = AsyncLoader::Instance().OpenArchive(folder, name);
        return archive->Load<T>(MainEntry(*archive, name));
    }

    const std::filesystem::path buildFolder = SamplePackage().parent_path();
};

}  // namespace lantern
