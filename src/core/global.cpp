/*
 * Gives the rest of the program its debug log, scrambled file names and conversions between stamps
 * and dates. The log functions ask `GameManager` for `debugLog` at each call, so the switch works
 * at once. The shown zone is one shared value, set by `SetTimeZone` and read by each conversion
 * that doesn't use the device's own zone.
 */
#include "core/global.h"

#include <algorithm>

#include "assets/async_loader.h"
#include "base/log.h"
#include "core/game_manager.h"
#include "platform/device/clock.h"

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
    // An offset of 14 is stored as 12.
    ShownZone::Instance().offset = std::chrono::hours(std::clamp(hoursAheadOfUtc, -farthestZone, farthestZone));
}

std::chrono::hours TimeZone() {
    return ShownZone::Instance().offset;
}

DateTime StampToDateTime(int64_t stamp) {
    return DateTime::At(stamp, TimeZone());
}

// Undoes `StampToDateTime` only while the zone stays the same; a change of zone in between shifts
// the stamp by the difference.
int64_t DateTimeToStamp(const DateTime& time) {
    return time.Stamp(TimeZone());
}

DateTime StampToDeviceTime(int64_t stamp) {
    // The offset is asked for the stamp's own moment, not for now, since daylight saving can make
    // the two differ.
    return DateTime::At(stamp, Clock::Instance().UtcOffset(stamp));
}

std::string GetTime(int64_t date, std::string_view format) {
    return StampToDeviceTime(date).ToString(format);
}

}  // namespace lantern::Global
