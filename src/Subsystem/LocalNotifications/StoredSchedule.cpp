#include "Subsystem/LocalNotifications/StoredSchedule.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/System/Time/Clock.h"

namespace Fernhollow {

namespace {

std::string WithOffset(DateTime local) {
    const int64_t minutes = Clock::LocalOffset().Ticks / TimeSpan::TicksPerMinute;
    return fmt::format("{}{}{:02}:{:02}", local.ToString(), minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                       std::abs(minutes) % 60);
}

}  // namespace

std::string StoredSchedule::Write(const std::vector<ScheduledNotification>& schedule) {
    auto pairs = nlohmann::ordered_json::array();
    for (const auto& [id, fireTime] : schedule) pairs.push_back({{"Item1", id}, {"Item2", WithOffset(fireTime)}});
    return pairs.dump();
}

std::optional<std::vector<ScheduledNotification>> StoredSchedule::Read(const std::string& text) {
    try {
        const auto pairs = nlohmann::ordered_json::parse(text);
        if (!pairs.is_array()) return std::nullopt;
        std::vector<ScheduledNotification> schedule;
        for (const auto& pair : pairs) {
            const DateTime utc = DateTime::Parse(pair.at("Item2").get<std::string>());
            schedule.push_back({pair.at("Item1").get<int>(), utc + Clock::LocalOffset()});
        }
        return schedule;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace Fernhollow
