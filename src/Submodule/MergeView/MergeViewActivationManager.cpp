/*
 * Stores the flag before raising the event, so listeners that ask Active() get the new value.
 */
#include "Submodule/MergeView/MergeViewActivationManager.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ActivationManager::SetActive(bool active) {
    _active = active;
    OnActiveChanged(active);
}

DESCRIBE(MergeViewActivationManager) {}

}  // namespace Fernhollow
