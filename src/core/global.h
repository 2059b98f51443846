#pragma once

#include <chrono>
#include <string>
#include <string_view>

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

/// Stores every item under its key; a later one replaces an earlier one.
template <class K, class V, class Items, class GetKey>
void AddToDict(OrderedMap<K, V>& dictionary, const Items& items, GetKey getKey) {
    for (const auto& item : items) dictionary.Set(std::invoke(getKey, item), item);
}

}  // namespace lantern::Global
