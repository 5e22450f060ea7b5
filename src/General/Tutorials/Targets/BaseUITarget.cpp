/*
 * Enters a target in the manager it was given and takes it out again, doing nothing when there is
 * no manager.
 */
#include "General/Tutorials/Targets/BaseUITarget.h"

#include "Engine/Reflection/Describe.h"
namespace Fernhollow {

// Has to run before WhenWoken, which would otherwise skip the registration.
void BaseUITarget::Construct(TutorialUITargetsManager* uiTargetsManager) {
    _uiTargetsManager = uiTargetsManager;
}

void BaseUITarget::AddToManager() {
    if (_uiTargetsManager) _uiTargetsManager->AddTarget(*this);
}

void BaseUITarget::RemoveFromManager() {
    if (_uiTargetsManager) _uiTargetsManager->RemoveTarget(*this);
}

DESCRIBE(BaseUITarget) {
    type.Field("_tutorialBindingTarget", &BaseUITarget::_tutorialBindingTarget);
}

}  // namespace Fernhollow
