/*
 * Runs Init before Subscribe on start, so the first status can be stored before listening begins.
 */
#include "Subsystem/MechanicNotifications/MechanicsBase.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MechanicsBase::WhenStarted() {
    Init();
    Subscribe();
}

DESCRIBE(MechanicsBase) {}

}  // namespace Fernhollow
