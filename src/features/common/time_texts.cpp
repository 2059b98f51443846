/*
 * Turns times in milliseconds into texts, taking the words from rows of `ConfigUIText`. Two
 * functions count down to a moment, measured against `GetSynNowTime`, and split what is left with
 * `Countdown`; the other two write out a date or a past duration. The format is chosen by
 * comparing its name: an unknown one gives hours, minutes and seconds in a countdown, but an empty
 * text for a date.
 */
#include "features/common/time_texts.h"

#include <algorithm>

#include "base/text.h"
#include "core/global.h"
#include "data/texts.h"
#include "features/common/server_time.h"

namespace lantern::CommonFunManager {
namespace {

/// Rows of `ConfigUIText`.
enum TimeText {
    daysUnit = 2210,
    hoursUnit = 5205,
    minutesUnit = 5206,
    secondsUnit = 5207,
    yearUnit = 5407,
    monthUnit = 5408,
    dayUnit = 5409,
    elapsedPrefix = 2333,
    minutesAgo = 4138,
    hoursAgo = 4139,
    daysAgo = 4140,
    daysLeft = 8009,
    hoursAndMinutesLeft = 8010,
};

std::string TwoDigits(int64_t number) {
    return fmt::format("{:02}", number);
}

/// A duration as a countdown shows it.
struct Countdown {
    // `allHours` counts the days in, while `hours` is what remains after whole days. For 93785000
    // ms, `days` is 1, `allHours` "26", `hours` "02", `minutes` "03" and `seconds` "05". `left`
    // must not be negative, which both callers see to.
    explicit Countdown(int64_t left)
        : days(left / dayMs),
          allHours(TwoDigits(left / hourMs)),
          hours(TwoDigits(left / hourMs % 24)),
          minutes(TwoDigits(left / minuteMs % 60)),
          seconds(TwoDigits(left / secondMs % 60)) {}

    std::string HoursAndMinutes() const { return FillText(UIText(hoursAndMinutesLeft), hours, minutes); }

    int64_t days;
    std::string allHours, hours, minutes, seconds;
};

std::string EndedCountdown(std::string_view format) {
    if (format == "miao") return "00:00:00";
    if (format == "day") return "0";
    return format == "date" ? "" : "00:00";
}

std::string DateText(const DateTime& date) {
    return fmt::format("{}{}{}{}{}{}", date.Year, UIText(yearUnit), date.Month, UIText(monthUnit), date.Day,
                       UIText(dayUnit));
}

}  // namespace

std::string GetResidueTime(int64_t nTime, std::string_view format) {
    const int64_t now = GetSynNowTime();
    // The exact end counts as ended, so the code below works with at least one millisecond.
    if (nTime <= now) return EndedCountdown(format);

    const Countdown left(nTime - now);
    const std::string days = std::to_string(left.days);
    const std::string withinHour = left.minutes + ":" + left.seconds;
    if (format == "day") return days;
    // The hours are dropped here: 93785000 ms left reads "03:05", while "miao" below gives
    // "26:03:05".
    if (format == "fen") return withinHour;
    if (format == "miao") return left.allHours + ":" + withinHour;
    if (format == "day:hour:fen:miao") return days + UIText(daysUnit) + " " + left.hours + ":" + withinHour;
    if (format == "day:hour:fen")
        return (left.days > 0 ? FillText(UIText(daysLeft), days) : "") + left.HoursAndMinutes();
    if (format == "date") {
        return (left.days > 0 ? days + UIText(daysUnit) : "") + left.hours + UIText(hoursUnit) + left.minutes +
               UIText(minutesUnit) + left.seconds + UIText(secondsUnit);
    }
    // Reached by any format not matched above. Whole days are left out, so 93785000 ms reads
    // "02:03:05".
    return left.hours + ":" + withinHour;
}

std::string GetLimitFashionTime(int64_t nTime) {
    // A moment already past counts as nothing left, so it shows zero hours and minutes rather than
    // negative ones.
    const int64_t left = std::max<int64_t>(nTime - GetSynNowTime(), 0);
    if (left < dayMs) return Countdown(left).HoursAndMinutes();
    // A remainder under a second does not add a day: 2 days and 500 ms give 2, 2 days and 1 second
    // give 3.
    return FillText(UIText(daysLeft), left / dayMs + (left % dayMs >= secondMs ? 1 : 0));
}

std::string GetTimeFromType(int64_t time, std::string_view type) {
    const DateTime date = Global::StampToDateTime(time);
    if (type.empty()) return DateText(date) + date.ToString(" HH:mm:ss");
    if (type == "hh:mm:ss") return date.ToString("HH:mm:ss");
    if (type == "hh:mm") return date.ToString("HH:mm");
    if (type == "t") return date.ToString("yyyy.M.d(HH:mm:ss)");
    if (type == "y:m:d:h") return DateText(date) + " : ";
    if (type == "y:m:d") return DateText(date);
    if (type == "tian:shi:fen") return UIText(elapsedPrefix) + FillText(UIText(daysAgo), date.Day);
    return "";
}

// The units are tried from the largest down, and each division rounds down: 7199000 ms is one
// second short of 2 hours and reads as 1 hour.
std::string GetTimerBad(int64_t time, int index) {
    if (time < secondMs) return "";
    const std::string prefix = index == 0 ? UITextOfMode(elapsedPrefix) : "";
    if (time >= dayMs) return prefix + FillText(UITextOfMode(daysAgo), time / dayMs);
    if (time >= hourMs) return prefix + FillText(UITextOfMode(hoursAgo), time / hourMs);
    if (time >= minuteMs) return prefix + FillText(UITextOfMode(minutesAgo), time / minuteMs);
    // From one second up to a minute the text says 1, so 0 minutes is never shown.
    return prefix + FillText(UIText(minutesAgo), 1);
}

}  // namespace lantern::CommonFunManager
