#pragma once

#include <optional>

#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

/// The saved timer, running again. Null when there is none, or when it is paused or over and so would never fire.
inline Ref<Timer> RestoreTimer(const std::optional<TimerSave>& save) {
    if (!save || save->state == TimerState::Paused || save->phase == TimerPhase::Completed) return nullptr;
    const auto timer = New<Timer>();
    timer->Load(*save);
    return timer;
}

}  // namespace Fernhollow
