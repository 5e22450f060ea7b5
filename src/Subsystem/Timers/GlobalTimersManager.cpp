/*
 * Shares timers by name and carries them to and from the save. Every timer made here reports its
 * changes to TimerChanged, which marks the manager dirty and drops the timer once complete. Load
 * must run before Save, as it fetches the record that Save fills.
 */
#include "Subsystem/Timers/GlobalTimersManager.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

Timer* GlobalTimersManager::GetTimer(const std::string& name, bool create) {
    if (name.empty()) return nullptr;
    if (!create || _timers.Contains(name)) return _timers.ValueOr(name);

    Timer& timer = *_timers.Add(name, New<Timer>());
    timer.OnChanged.Add(this, [this, name, &timer] { TimerChanged(name, timer); });
    return &timer;
}

void GlobalTimersManager::Load() {
    _save = _saveManager.Get<GlobalTimersSave>();
    for (const auto& [name, save] : _save->timers) {
        if (Timer* timer = GetTimer(name, true)) timer->Load(save);
    }
}

void GlobalTimersManager::Save() {
    _save->timers.clear();
    // The record was emptied first, so timers that have completed since do not linger in it.
    for (const auto& [name, timer] : _timers) _save->timers[name] = timer->Save();
    _saveManager.Set(*_save);
}

void GlobalTimersManager::TimerChanged(const std::string& name, Timer& timer) {
    SetDirty(true);
    // A timer that was merely stopped is not complete, so it stays under its name.
    if (!timer.IsComplete()) return;
    timer.Dispose();
    _timers.Remove(name);
}

DESCRIBE(GlobalTimersSave, "Fernhollow.Subsystem.Timers.GlobalTimersSave") {
    type.Field("timers", &GlobalTimersSave::timers);
}

DESCRIBE(GlobalTimersManager) {}

}  // namespace Fernhollow
