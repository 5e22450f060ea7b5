#pragma once

#include "Engine/Object/Object.h"

namespace Fernhollow {

/// A time of day on the device's local clock. Settings with a daily reset derive from it.
struct ClockTime {
    /// Until it next comes round: a whole day when it is that time now.
    float SecondsUntilNext() const;

    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

}  // namespace Fernhollow
