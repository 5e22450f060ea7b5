/*
 * Makes spans from seconds or text, prints them, and adds and subtracts them in whole ticks.
 * Anything too large stops at the longest span in its direction instead of wrapping. `Parse` and
 * `ToString` both set the sign aside and work on the positive length.
 */
#include "Engine/System/Time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Reflection/Describe.h"

namespace Fernhollow::Engine {
namespace {

constexpr TimeSpan Longest{std::numeric_limits<int64_t>::max()};
// One above the lowest 64-bit value, so that its negation still fits.
constexpr TimeSpan MostNegative{-Longest.Ticks};

std::optional<TimeSpan> ParseUnsigned(const std::string& text) {
    // The number readers below would accept signs, spaces and exponents, so other characters are
    // refused first.
    if (text.empty() || text.find_first_not_of("0123456789.:") != std::string::npos) return std::nullopt;
    const size_t colon = text.find(':');
    const size_t dot = text.find('.');
    if (colon == std::string::npos) {
        // "2" is two days, but "2.5" is refused.
        return dot == std::string::npos ? std::optional(TimeSpan::FromDays(std::stod(text))) : std::nullopt;
    }

    // A dot before the first colon ends the days; a later one begins the fraction. A missing dot
    // is `npos`, which is never smaller.
    const bool hasDays = dot < colon;
    int hours = 0;
    int minutes = 0;
    double seconds = 0;
    // "1.02:30" is read from "02:30", giving two parts and no seconds; with its day it comes to
    // 95,400 seconds.
    const int parts = std::sscanf(text.c_str() + (hasDays ? dot + 1 : 0), "%2d:%2d:%lf", &hours, &minutes, &seconds);
    if (parts < 2 || hours > 23 || minutes > 59 || seconds >= 60) return std::nullopt;
    const TimeSpan days = TimeSpan::FromDays(hasDays ? std::stod(text.substr(0, dot)) : 0);
    return days + TimeSpan::FromSeconds(hours * 3600 + minutes * 60 + seconds);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::nearbyint(seconds * TicksPerSecond);
    if (std::isnan(ticks)) return {};
    // As a double the limit rounds up to 2^63, which no longer fits, so equality must saturate
    // too.
    if (std::abs(ticks) >= static_cast<double>(Longest.Ticks)) return ticks > 0 ? Longest : MostNegative;
    return {static_cast<int64_t>(ticks)};
}

TimeSpan TimeSpan::Parse(const std::string& text) {
    const bool negative = text.starts_with('-');
    const auto span = ParseUnsigned(text.substr(negative ? 1 : 0));
    if (!span) throw std::invalid_argument(fmt::format("'{}' is not a length of time", text));
    return negative ? TimeSpan() - *span : *span;
}

std::string TimeSpan::ToString() const {
    // The subtraction saturates, so even the lowest tick value turns positive and the call goes
    // only one level deep.
    if (Ticks < 0) return "-" + (TimeSpan() - *this).ToString();
    const int64_t fraction = Ticks % TicksPerSecond;
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() > 0 ? fmt::format("{}.", Days()) : "", Hours(), Minutes(),
                       Seconds(), fraction > 0 ? fmt::format(".{:07}", fraction) : "");
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both signs agree, so either one tells the direction.
    if (__builtin_add_overflow(Ticks, other.Ticks, &sum.Ticks)) return other.Ticks > 0 ? Longest : MostNegative;
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan rest;
    // A difference overflows only when the signs differ, so subtracting a negative span runs off
    // the top.
    if (__builtin_sub_overflow(Ticks, other.Ticks, &rest.Ticks)) return other.Ticks < 0 ? Longest : MostNegative;
    return rest;
}

DESCRIBE(TimeSpan) {
    type.Text(&TimeSpan::ToString, &TimeSpan::Parse).StoredAsText();
}

}  // namespace Fernhollow::Engine
