/*
 * Looks up the status kept under the configured mechanic ID and passes on Opened alone. Every
 * other status, Closed included, gives false, so the exact value matters here.
 */
#include "Game/Tutorials/Conditions/MechanicUnlockedCondition.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

namespace Fernhollow {

bool MechanicUnlockedCondition::Check() const {
    const auto settings = GetSettings<MechanicUnlockedConditionSettings>();
    return _mechanics.GetMechanicStatus(settings->MechanicID) == EMechanicStatus::Opened;
}

DESCRIBE(MechanicUnlockedCondition) {}
DESCRIBE(MechanicUnlockedConditionSettings) {
    type.Field("MechanicID", &MechanicUnlockedConditionSettings::MechanicID);
}

}  // namespace Fernhollow
