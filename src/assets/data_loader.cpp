/*
 * Reads one file whole into memory, either directly or as a task.
 */
#include "assets/data_loader.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/device/files.h"

namespace lantern {

DataLoader::DataLoader(const std::string& filename, bool update)
    : path_(ReplaceAll(filename, "file://", "")), update_(update) {}

Task DataLoader::Loading() {
    // The read itself blocks; the wait for the next frame comes only after it.
    SyncLoad();
    co_await NextFrame();
}

const std::optional<std::string>& DataLoader::SyncLoad() {
    try {
        data_ = ReadFile(path_);
    } catch (const Error& error) {
        if (update_) throw;
        Log(LogLevel::Error, error.what());
    }
    return data_;
}

}  // namespace lantern
