#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "base/singleton.h"

namespace lantern {

/// Writes the files of the device's stores. A store that cannot be written must not stop the game: the change that
/// it was to keep holds in memory for the rest of the run, the old file stays whole, the log names the file, and the
/// player is told once a run.
class StoreFiles : public Singleton<StoreFiles> {
public:
    /// Tells the player that what they change is not kept. The game sets it once it can show a note; a failure
    /// before then is only logged.
    std::function<void()> tellPlayer;

    /// Replaces the file, which only its owner may read, or reports why it cannot.
    void Write(const std::filesystem::path& file, std::string_view bytes);

private:
    bool told_ = false;
};

}  // namespace lantern
