#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

class SaveManager;

class GlobalTimersSave final : public SaveObject {
public:
    OrderedMap<std::string, TimerSave> timers;
};

/// Keeps the saved timers that are found by name, so that several objects can share a countdown. A timer is disposed
/// and forgotten when it completes.
class GlobalTimersManager final : public ISaveEntity, public ILoader {
public:
    /// The `MetaEnum` that lists the names.
    static constexpr const char* TimersEnum = "GlobalTimers";

    explicit GlobalTimersManager(SaveManager& saveManager) : _saveManager(saveManager) {}

    /// Null for an empty name, and for an unknown one unless `create` is set. The caller sets a new timer up.
    Timer* GetTimer(const std::string& name, bool create);

    void Load() override;
    void Save() override;

private:
    void TimerChanged(const std::string& name, Timer& timer);

    SaveManager& _saveManager;
    Ref<GlobalTimersSave> _save;
    OrderedMap<std::string, Ref<Timer>> _timers;
};

}  // namespace Fernhollow
