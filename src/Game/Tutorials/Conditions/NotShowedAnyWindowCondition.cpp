/*
 * Asks the UI manager for both the active window and the queue, since one may be waiting while
 * none is open.
 */
#include "Game/Tutorials/Conditions/NotShowedAnyWindowCondition.h"

#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

bool NotShowedAnyWindowCondition::Check() const {
    return !_uiManager.activeWindow() && _uiManager.WindowsQueue().empty();
}

DESCRIBE(NotShowedAnyWindowCondition) {}
DESCRIBE(NotShowedAnyWindowConditionSettings) {}

}  // namespace Fernhollow
