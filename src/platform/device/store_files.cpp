#include "platform/device/store_files.h"

#include "base/error.h"
#include "base/log.h"
#include "platform/device/files.h"

namespace lantern {

void StoreFiles::Write(const std::filesystem::path& file, std::string_view bytes) {
    try {
        WriteFileAtomically(file, bytes, FileAccess::OwnerOnly);
    } catch (const Error& error) {
        LogError("{}; the change holds only until the client ends", error.what());
        if (told_ || !tellPlayer) return;
        told_ = true;
        const auto tell = tellPlayer;
        tell();
    }
}

}  // namespace lantern
