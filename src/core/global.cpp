#include "core/global.h"

#include <algorithm>

#include "assets/async_loader.h"
#include "base/log.h"
#include "core/game_manager.h"

namespace lantern::Global {
namespace {

constexpr int farthestZone = 12;

struct ShownZone : Singleton<ShownZone> {
    std::chrono::hours offset{8};
};

void LogWhenDebugging(LogLevel level, std::string_view message) {
    if (GameManager::Instance().debugLog) Log(level, message);
}

}  // namespace

void DebugLog(std::string_view message) {
    LogWhenDebugging(LogLevel::Info, message);
}
void DebugLogWarning(std::string_view message) {
    LogWhenDebugging(LogLevel::Warning, message);
}
void DebugLogError(std::string_view message) {
    LogWhenDebugging(LogLevel::Error, message);
}

std::string changeSourceText(std::string_view name) {
    return AsyncLoader::Instance().names.Scramble(name);
}

void SetTimeZone(int hoursAheadOfUtc) {
    ShownZone::Instance().offset = std::chrono::hours(std::clamp(hoursAheadOfUtc, -farthestZone, farthestZone));
}

std::chrono::hours TimeZone() {
    return ShownZone::Instance().offset;
}

}  // namespace lantern::Global
