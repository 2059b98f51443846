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
    /// Sets how the player is told that what they change is not kept, once the game can show it. A write that failed
    /// before is told at once. Telling never throws back into the write: what stops it is only logged.
    void TellPlayerBy(std::function<void()> tell);

    /// Replaces the file, which only its owner may read, or reports why it cannot.
    void Write(const std::filesystem::path& file, std::string_view bytes);

private:
    void TellPlayer();

    std::function<void()> tellPlayer_;
    bool hasFailed_ = false;
    bool told_ = false;
};

}  // namespace lantern
