#pragma once

#include <string>

namespace lantern {

/// The ids of `ConfigUpdateText`.
enum class UpdateText {
    Checking = 1,
    Downloading,
    DownloadFailed,
    ConnectionLost,
    DownloadAgain,
    ServerUnreachable,
    ForcedOffline,
    NoNetwork,
    ContentDamaged,
    PackageTooOld,
    Loading = 12,
};

/// From the table, or the built-in text while the table lacks it.
std::string TextOf(UpdateText id);

}  // namespace lantern
