/*
 * Keeps the feature statuses in one save record, which Load fetches from the store and the other
 * methods then read or change in place, so Load has to come first.
 */
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {

void MechanicsStatusesManager::SetMechanicStatus(const std::string& id, EMechanicStatus newStatus) {
    _saveData->mechanicsStatus[id] = newStatus;
    // Raised after the storing, so a listener that asks for the status gets the new one.
    OnMechanicStatusChanged(id, newStatus);
    // SaveManager passes over an owner that is not dirty.
    SetDirty(true);
}

EMechanicStatus MechanicsStatusesManager::GetMechanicStatus(const std::string& id) const {
    return _saveData->mechanicsStatus.ValueOr(id, EMechanicStatus::Closed);
}

void MechanicsStatusesManager::Load() {
    _saveData = _saveManager.Get<MechanicsStatusesSaveData>();
}

void MechanicsStatusesManager::Save() {
    _saveManager.Set(*_saveData);
}

DESCRIBE(EMechanicStatus) {
    using enum EMechanicStatus;
    type.Value("Closed", Closed).Value("WaitingForNotification", WaitingForNotification).Value("Opened", Opened);
}

DESCRIBE(MechanicsStatusesSaveData, "Fernhollow.Subsystem.MechanicNotifications.MechanicsStatusesSaveData") {
    type.Field("mechanicsStatus", &MechanicsStatusesSaveData::mechanicsStatus);
}

DESCRIBE(MechanicsStatusesManager) {}

}  // namespace Fernhollow
