#pragma once

#include <string>
#include <vector>

#include "Engine/System/Time/DateTime.h"

namespace Fernhollow {

struct ScheduledNotification {
    int id = 0;
    /// In local time.
    DateTime fireTime;
};

/// The text in which a schedule waits for the player's return. Its times carry their offset from UTC, so they keep
/// their meaning when the player has travelled.
namespace StoredSchedule {

std::string Write(const std::vector<ScheduledNotification>& schedule);
/// Throws, naming the fault, for a text that is no schedule.
std::vector<ScheduledNotification> Read(const std::string& text);

}  // namespace StoredSchedule

}  // namespace Fernhollow
