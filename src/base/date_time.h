#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/describe.h"

namespace lantern {

/// What a calendar and a clock show, in no particular zone. A stamp counts milliseconds since 1970-01-01 UTC.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;

    /// Throws outside the years 1 to 9999.
    static DateTime At(int64_t stamp, std::chrono::seconds utcOffset);
    int64_t Stamp(std::chrono::seconds utcOffset) const;

    /// The same day at 00:00.
    DateTime Midnight() const { return {Year, Month, Day}; }
    /// Sunday is 0.
    int Weekday() const;
    int DaysInMonth() const;

    /// Fills in a pattern such as "yyyy-MM-dd HH:mm:ss"; see "Time" in docs/common_functions.md.
    std::string ToString(std::string_view pattern) const;

    bool operator==(const DateTime&) const = default;
    static constexpr Property DayOfWeek{&DateTime::Weekday};
};
BOOST_DESCRIBE_STRUCT(DateTime, (), (Year, Month, Day, Hour, Minute, Second, Millisecond, DayOfWeek, ToString))

}  // namespace lantern
