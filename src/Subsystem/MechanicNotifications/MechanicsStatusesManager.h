#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class SaveManager;

/// Saves hold these numbers.
enum class EMechanicStatus { Closed = 0, WaitingForNotification = 1, Opened = 2 };

class MechanicsStatusesSaveData final : public SaveObject {
public:
    OrderedMap<std::string, EMechanicStatus> mechanicsStatus;
};

/// Remembers which features the player has unlocked, by their IDs. It can only be asked once it has loaded.
class MechanicsStatusesManager final : public ISaveEntity, public ILoader {
public:
    explicit MechanicsStatusesManager(SaveManager& saveManager) : _saveManager(saveManager) {}

    /// Raised whenever a status is stored, even an unchanged one.
    Event<const std::string&, EMechanicStatus> OnMechanicStatusChanged;

    void SetMechanicStatus(const std::string& id, EMechanicStatus newStatus);
    /// A feature without a status is closed.
    EMechanicStatus GetMechanicStatus(const std::string& id) const;
    bool HasMechanicStatus(const std::string& id) const { return _saveData->mechanicsStatus.Contains(id); }

    void Load() override;
    void Save() override;

private:
    SaveManager& _saveManager;
    Ref<MechanicsStatusesSaveData> _saveData;
};

}  // namespace Fernhollow
