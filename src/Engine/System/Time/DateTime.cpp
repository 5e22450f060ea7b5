/*
 * Converts between ticks, calendar dates and text. `std::chrono` does the calendar work in whole
 * days, and `TimeSpan` handles the time of day and the zone. Reading goes through `FromDate`,
 * which checks the date; all writing goes through `AppendFormatted`.
 */
#include "Engine/System/Time/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

using namespace std::chrono;

// Tick 0 is the midnight that began this day.
constexpr sys_days FirstDay = year(1) / January / 1;

[[noreturn]] void ThrowNotADate(const std::string& text) {
    throw std::invalid_argument(fmt::format("'{}' is not a date", text));
}

TimeSpan ParseZone(const std::string& zone) {
    if (zone.empty() || zone == "Z") return {};
    // `TimeSpan::Parse` takes a minus but no plus, so the plus is cut off.
    return TimeSpan::Parse(zone.starts_with('+') ? zone.substr(1) : zone);
}

}  // namespace

DateTime DateTime::FromDate(int y, int m, int d) {
    const year_month_day date = year(y) / m / d;
    // Rejects days that the month lacks, such as 30 February, and keeps years within four digits.
    if (!date.ok() || y < 1 || y > 9999) ThrowNotADate(fmt::format("{}-{}-{}", y, m, d));
    return {(sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay};
}

DateTime DateTime::Parse(const std::string& text) {
    int y = 0;
    int m = 0;
    int d = 0;
    int used = 0;
    // `%n` stores how many characters were read and does not count towards the 3.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &used) != 3) ThrowNotADate(text);
    const std::string time = text.substr(used);
    if (time.empty()) return FromDate(y, m, d);
    // Without a colon, `TimeSpan::Parse` would take "T12" for twelve days.
    if (time[0] != 'T' || time.find(':') == std::string::npos) ThrowNotADate(text);

    // The date is already cut off, so a minus here can only begin an offset.
    const size_t zone = std::min(time.find_first_of("Z+-"), time.size());
    // The offset says how far the text is ahead of UTC, so it is subtracted: 01:30+02:00 is 23:30
    // the day before.
    return FromDate(y, m, d) + TimeSpan::Parse(time.substr(1, zone - 1)) - ParseZone(time.substr(zone));
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    AppendFormatted(text, pattern);
    return text;
}

std::string DateTime::ToString() const {
    std::string text;
    AppendTo(text);
    return text;
}

void DateTime::AppendFormatted(std::string& text, std::string_view pattern) const {
    // Negative ticks are written as the very first moment.
    const TimeSpan sinceFirstDay{std::max<int64_t>(Ticks, 0)};
    const year_month_day date = FirstDay + days(sinceFirstDay.Days());
    // "yyyy" must come before "yy", which would otherwise replace half of it.
    const std::pair<std::string_view, int> parts[] = {{"yyyy", int(date.year())},     {"yy", int(date.year()) % 100},
                                                      {"MM", unsigned(date.month())}, {"dd", unsigned(date.day())},
                                                      {"HH", sinceFirstDay.Hours()},  {"mm", sinceFirstDay.Minutes()},
                                                      {"ss", sinceFirstDay.Seconds()}};

    const size_t start = text.size();
    text.append(pattern);
    for (const auto& [mark, number] : parts) {
        // Searching from `start` leaves the caller's earlier text alone. Only the first place of
        // each mark is replaced.
        const size_t at = text.find(mark, start);
        if (at == std::string::npos) continue;
        char digits[16];
        // The mark's length is the width, so 7 for "MM" gives "07".
        const char* end = fmt::format_to(digits, "{:0{}}", number, mark.size());
        text.replace(at, mark.size(), digits, static_cast<size_t>(end - digits));
    }
}

void DateTime::AppendTo(std::string& text) const {
    AppendFormatted(text, "yyyy-MM-ddTHH:mm:ss");
    char digits[16];
    const std::string_view fraction(
        digits, fmt::format_to(digits, ".{:07}", std::max<int64_t>(Ticks, 0) % TimeSpan::TicksPerSecond));
    // ".5000000" becomes ".5". For a whole second nothing is found, and `npos + 1` wraps to 0,
    // which drops the dot too.
    text.append(fraction.substr(0, fraction.find_last_not_of(".0") + 1));
}

DESCRIBE(DateTime) {
    type.Text(&DateTime::ToString, &DateTime::Parse).StoredAsText();
}

}  // namespace Fernhollow::Engine
