#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/singleton.h"

namespace lantern {

/// The device's wall clock and time zone. A stamp counts milliseconds since 1970-01-01 UTC.
class Clock : public Singleton<Clock> {
public:
    int64_t Now() const;
    /// How far the device's time zone is ahead of UTC at `stamp`, summer time included.
    std::chrono::seconds UtcOffset(int64_t stamp) const;

    /// Takes the time from `source` instead of the system.
    void SetSource(std::function<int64_t()> source) { source_ = std::move(source); }
    /// Stops the clock at `stamp`.
    void SetNow(int64_t stamp);
    /// Puts the device into a zone with a fixed offset.
    void SetTimeZone(std::chrono::seconds utcOffset) { utcOffset_ = utcOffset; }

private:
    std::function<int64_t()> source_;
    std::optional<std::chrono::seconds> utcOffset_;
};

}  // namespace lantern
