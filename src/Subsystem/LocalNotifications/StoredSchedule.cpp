/*
 * Turns a schedule into a JSON list of `Item1` (ID) and `Item2` (time) pairs and back. Times in
 * memory are local; in the text each carries its offset, and reading adds the offset of the
 * moment. A time written as 18:00+03:00 and read at +05:00 becomes 20:00.
 */
#include "Subsystem/LocalNotifications/StoredSchedule.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

namespace {

// The sign comes from the total minutes, because -30 / 60 is 0 and would lose it. Both parts are
// made positive first: -210 gives "-03:30".
std::string WithOffset(DateTime local) {
    const int64_t minutes = Clock::LocalOffset().Ticks / TimeSpan::TicksPerMinute;
    return fmt::format("{}{}{:02}:{:02}", local.ToString(), minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

/// The definition's ID. A number that no `int` holds (5.7, 1e300, true) is damage rather than a notification:
/// converting it would be undefined, or would report a notification that was never posted.
int IdOf(const nlohmann::ordered_json& pair) {
    const auto& id = pair.at("Item1");
    const auto fits = [](auto number) { return std::in_range<int>(number); };
    // Unsigned numbers are tested as such, since 18446744073709551615 read as an `int64_t` would
    // be -1 and seem to fit.
    if (id.is_number_unsigned() ? fits(id.get<uint64_t>()) : id.is_number_integer() && fits(id.get<int64_t>()))
        return id.get<int>();
    throw std::invalid_argument(fmt::format("the ID {} is not a whole number that fits an int", id.dump()));
}

}  // namespace

std::string StoredSchedule::Write(const std::vector<ScheduledNotification>& schedule) {
    // Made as a list from the start, so that an empty schedule is written as "[]", which `Read`
    // accepts, and not as "null", which it refuses.
    auto pairs = nlohmann::ordered_json::array();
    for (const auto& [id, fireTime] : schedule) pairs.push_back({{"Item1", id}, {"Item2", WithOffset(fireTime)}});
    return pairs.dump();
}

// One bad entry throws away the whole list, as nothing is returned until each pair has been read.
std::vector<ScheduledNotification> StoredSchedule::Read(const std::string& text) {
    const auto pairs = nlohmann::ordered_json::parse(text);
    if (!pairs.is_array()) throw std::invalid_argument("it is not a list");
    std::vector<ScheduledNotification> schedule;
    for (const auto& pair : pairs) {
        const int id = IdOf(pair);
        const DateTime utc = DateTime::Parse(pair.at("Item2").get<std::string>());
        schedule.push_back({id, utc + Clock::LocalOffset()});
    }
    return schedule;
}

}  // namespace Fernhollow
