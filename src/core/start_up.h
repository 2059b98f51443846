#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/settings.h"
#include "platform/device/publisher_sdk.h"

namespace lantern {

struct Installation {
    /// The application package.
    std::filesystem::path content;
    /// Patches, preferences and passwords.
    std::filesystem::path data;
    Settings settings;
    /// None on the desktop.
    std::shared_ptr<PublisherSdk> sdk;
};

/// What unscrambles the tables: the bytes of the application icon as PNG, or of the file that the settings name
/// instead.
std::string TableKey();

/// Sets the client going; stepping the world does the rest. Throws, naming it, for a missing package or a bad setting.
void StartClient(const Installation& installation);

}  // namespace lantern
