#pragma once

#include <string>
#include <string_view>

#include "Engine/System/Time/TimeSpan.h"

namespace Fernhollow::Engine {

/// A moment in ticks of 100 nanoseconds since the year 1 began. It has no zone: `Clock` turns UTC into local time.
struct DateTime {
    int64_t Ticks = 0;

    static DateTime FromDate(int year, int month, int day);
    /// Reads ISO 8601. A text with "Z" or an offset gives UTC. Throws for anything else.
    static DateTime Parse(const std::string& text);

    /// The midnight that began the day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    /// Replaces yyyy, yy, MM, dd, HH, mm and ss in the pattern.
    std::string Format(std::string_view pattern) const;
    /// ISO 8601 without a zone, with as many of the seven fraction digits as are needed.
    std::string ToString() const;
    /// These two add to the end of a text that the caller keeps, which allocates nothing once it has room.
    void AppendFormatted(std::string& text, std::string_view pattern) const;
    void AppendTo(std::string& text) const;

    DateTime operator+(TimeSpan span) const { return {(TimeSpan{Ticks} + span).Ticks}; }
    DateTime operator-(TimeSpan span) const { return {(TimeSpan{Ticks} - span).Ticks}; }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan{Ticks} - TimeSpan{earlier.Ticks}; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Fernhollow::Engine
