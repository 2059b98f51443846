/*
 * Converts between millisecond stamps and calendar fields, and prints those fields by a letter
 * pattern. A stamp becomes fields by adding the zone's offset and splitting the sum into a
 * midnight and a time of day; the way back adds the clock fields to the date and takes the offset
 * off. No offset is kept, so a round trip needs the same one both times. Printing cuts the pattern
 * into quoted text, escapes and runs of one character.
 */
#include "base/date_time.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/checked.h"

namespace lantern {
namespace {

using namespace std::chrono;

constexpr sys_days firstDay = year(1) / January / 1;
constexpr sys_days dayAfterLast = year(10'000) / January / 1;

constexpr std::array<std::string_view, 7> weekdayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> monthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

year_month_day DateOf(const DateTime& time) {
    return year(time.Year) / time.Month / time.Day;
}

std::string Padded(int number, size_t digits) {
    return fmt::format("{:0{}}", number, digits);
}

/// What a run of `count` equal letters stands for; nothing when the letter has no meaning.
std::optional<std::string> Field(const DateTime& time, char letter, size_t count) {
    // One letter prints unpadded, two or more pad to two digits: hour 5 is "5" for H and "05" for
    // HH.
    const auto number = [count](int value) { return Padded(value, std::min<size_t>(count, 2)); };
    const auto name = [count](std::string_view full) { return std::string(count == 3 ? full.substr(0, 3) : full); };
    switch (letter) {
        case 'y': return Padded(count <= 2 ? time.Year % 100 : time.Year, count);
        case 'M': return count <= 2 ? number(time.Month) : name(At(monthNames, time.Month - 1));
        case 'd': return count <= 2 ? number(time.Day) : name(At(weekdayNames, time.Weekday()));
        case 'H': return number(time.Hour);
        // Midnight and noon both show as 12: hour 0 gives 11 % 12 + 1 = 12, while hour 13 gives 24
        // % 12 + 1 = 1.
        case 'h': return number((time.Hour + 11) % 12 + 1);
        case 'm': return number(time.Minute);
        case 's': return number(time.Second);
        // These are leading digits of a fraction, so extra zeros go on the right: 7 ms is "007",
        // which gives "00" for ff and "00700" for fffff.
        case 'f': return fmt::format("{:0<{}}", Padded(time.Millisecond, 3), count).substr(0, count);
        case 't': return std::string(time.Hour < 12 ? "AM" : "PM").substr(0, count);
        default: return std::nullopt;
    }
}

}  // namespace

DateTime DateTime::At(int64_t stamp, seconds utcOffset) {
    const sys_time<milliseconds> local(milliseconds(stamp) + utcOffset);
    if (local < firstDay || local >= dayAfterLast) throw Error("the time {} lies outside the calendar", stamp);
    // Rounding down matters before 1970: stamp -1 without offset falls on 1969-12-31 at
    // 23:59:59.999, where truncation would pick 1970-01-01 and a negative time.
    const sys_days midnight = floor<days>(local);
    const year_month_day date(midnight);
    const hh_mm_ss clock(local - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

int64_t DateTime::Stamp(seconds utcOffset) const {
    const auto local = sys_days(DateOf(*this)) + hours(Hour) + minutes(Minute) + seconds(Second);
    return (local + milliseconds(Millisecond) - utcOffset).time_since_epoch().count();
}

int DateTime::Weekday() const {
    return static_cast<int>(weekday(DateOf(*this)).c_encoding());
}

int DateTime::DaysInMonth() const {
    if (Month < 1 || Month > 12) throw Error("there is no month {}", Month);
    return static_cast<int>(static_cast<unsigned>((year(Year) / Month / last).day()));
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        size_t used = 0;
        if (first == '\'' || first == '"') {
            // Without a closing quote the rest of the pattern is copied as text, and `used` ends
            // one past the size; the clamp at the end of the loop allows for that.
            used = std::min(pattern.find(first, 1), pattern.size()) + 1;
            text += pattern.substr(1, used - 2);
        } else if (first == '\\') {
            used = 2;
            text += pattern.substr(1, 1);
        } else {
            used = std::min(pattern.find_first_not_of(first), pattern.size());
            text += Field(*this, first, used).value_or(std::string(used, first));
        }
        pattern.remove_prefix(std::min(used, pattern.size()));
    }
    return text;
}

}  // namespace lantern
