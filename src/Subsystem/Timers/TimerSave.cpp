/*
 * Gives reflection the names of the timer enums' values and of the record's fields;
 * Timer::ToString prints the enum names.
 */
#include "Subsystem/Timers/TimerSave.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(TimerState) {
    type.Value("Active", TimerState::Active)
        .Value("Paused", TimerState::Paused)
        .Value("ServerActive", TimerState::ServerActive);
}

DESCRIBE(TimerPhase) {
    type.Value("WaitingToStart", TimerPhase::WaitingToStart)
        .Value("Ticking", TimerPhase::Ticking)
        .Value("Completed", TimerPhase::Completed);
}

// The state has to travel with valueTicks, which is a start time or an elapsed count depending on
// it.
DESCRIBE(TimerSave) {
    type.Field("state", &TimerSave::state)
        .Field("phase", &TimerSave::phase)
        .Field("loops", &TimerSave::loops)
        .Field("durationTicks", &TimerSave::durationTicks)
        .Field("valueTicks", &TimerSave::valueTicks)
        .Field("multiElapse", &TimerSave::multiElapse);
}

}  // namespace Fernhollow
