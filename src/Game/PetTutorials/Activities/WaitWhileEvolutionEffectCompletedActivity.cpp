/*
 * Completes a tutorial step when the pets screen reports that an evolution effect has ended.
 */
#include "Game/PetTutorials/Activities/WaitWhileEvolutionEffectCompletedActivity.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Screen/PetsViewMediator.h"

namespace Fernhollow {

void WaitWhileEvolutionEffectCompletedActivity::Start() {
    _mediator.EvolutionEffectCompleted.Add(this, [this] { InvokeComplete(); });
}

void WaitWhileEvolutionEffectCompletedActivity::End() {
    // The handler holds this activity, so it must go before a later evolution can call it.
    _mediator.EvolutionEffectCompleted.RemoveAll(this);
}

DESCRIBE(WaitWhileEvolutionEffectCompletedActivity) {}
DESCRIBE(WaitWhileEvolutionEffectCompletedActivitySettings) {}

}  // namespace Fernhollow
