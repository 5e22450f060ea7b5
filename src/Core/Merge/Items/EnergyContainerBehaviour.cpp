/*
 * Creates and describes a behaviour without state or logic; its mere presence on an item is the
 * information.
 */
#include "Core/Merge/Items/EnergyContainerBehaviour.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

Ref<EntityBehaviour> EnergyContainerSettings::CreateBehaviour() {
    return New<EnergyContainerBehaviour>();
}

DESCRIBE(EnergyContainerSettings) {}

DESCRIBE(EnergyContainerBehaviour) {}

}  // namespace Fernhollow
