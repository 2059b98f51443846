#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/ordered_map.h"

namespace lantern::Global {

// These write only with the setting `debugLog`.
void DebugLog(std::string_view message);
void DebugLogWarning(std::string_view message);
void DebugLogError(std::string_view message);

/// A file name in its scrambled form.
std::string changeSourceText(std::string_view name);

/// The zone in which times are shown: UTC+8 until the version answer names the server's. Clamped to 12 hours.
void SetTimeZone(int hoursAheadOfUtc);
std::chrono::hours TimeZone();
/// A stamp as a date and time of that zone, and back.
DateTime StampToDateTime(int64_t stamp);
int64_t DateTimeToStamp(const DateTime& time);
/// A stamp as a date and time of the device's own zone.
DateTime StampToDeviceTime(int64_t stamp);
/// The same, written by a pattern of `DateTime::ToString`.
std::string GetTime(int64_t date, std::string_view format);

/// Stores every item under its key; a later one replaces an earlier one.
template <class K, class V, class Items, class GetKey>
void AddToDict(OrderedMap<K, V>& dictionary, const Items& items, GetKey getKey) {
    for (const auto& item : items) dictionary.Set(std::invoke(getKey, item), item);
}

}  // namespace lantern::Global
