/*
 * With removeOnDisable set, the target leaves the manager while disabled and rejoins when enabled;
 * without it, enabling and disabling change nothing.
 */
#include "General/Tutorials/Targets/UITarget.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void UITarget::WhenEnabled() {
    if (removeOnDisable) AddToManager();
}

void UITarget::WhenDisabled() {
    if (removeOnDisable) RemoveFromManager();
}

DESCRIBE(UITarget) {
    type.Field("Target", &UITarget::Target).Field("removeOnDisable", &UITarget::removeOnDisable);
}

}  // namespace Fernhollow
