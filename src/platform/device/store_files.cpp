/*
 * Writes store files and turns a failed write into a log entry and one message to the player.
 * Failure and callback may come in either order; TellPlayer acts once both are there.
 */
#include "platform/device/store_files.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/device/files.h"

namespace lantern {

void StoreFiles::TellPlayerBy(std::function<void()> tell) {
    tellPlayer_ = std::move(tell);
    TellPlayer();
}

void StoreFiles::Write(const std::filesystem::path& file, std::string_view bytes) {
    try {
        WriteFileAtomically(file, bytes, FileAccess::OwnerOnly);
    } catch (const Error& error) {
        LogError("{}; the change holds only until the client ends", error.what());
        hasFailed_ = true;
        TellPlayer();
    }
}

void StoreFiles::TellPlayer() {
    if (!hasFailed_ || told_ || !tellPlayer_) return;
    // Set before the call, so a write that fails inside tell() does not tell again.
    told_ = true;
    const auto tell = tellPlayer_;
    try {
        tell();
    } catch (const Error& error) {
        LogError("the player cannot be told that changes are not kept: {}", error.what());
    }
}

}  // namespace lantern
