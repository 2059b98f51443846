#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lantern::CommonFunManager {

/// The countdown to `nTime`. The formats are listed in docs/common_functions.md.
std::string GetResidueTime(int64_t nTime, std::string_view format);
/// What is left of a time-limited item: days, rounded up, and on the last day hours and minutes.
std::string GetLimitFashionTime(int64_t nTime);
/// A date of the server's zone; "" for an unknown type.
std::string GetTimeFromType(int64_t time, std::string_view type);
/// A duration in its largest unit, at least a minute; "" below a second. An `index` of 0 puts a prefix before it.
std::string GetTimerBad(int64_t time, int index);

}  // namespace lantern::CommonFunManager
