/*
 * Makes a preview pet react to taps, holds and drags alike, using the default interaction settings
 * and no pet. Those settings are dereferenced at construction, so they must be set.
 */
#include "Core/Pets/Interaction/PetInteractionModelAlwaysOn.h"

#include "Architecture/RandomUtilities/RandomUtils.h"
#include "Core/AnimationStateMachine/IStateMachine.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

PetInteractionModelAlwaysOn::PetInteractionModelAlwaysOn(IStateMachine& stateMachine, AssetsManager& assetsManager)
    : _stateMachine(stateMachine),
      _settings(*assetsManager.RequireModuleSettings<PetsSettings>().DefaultInteractionsSettings) {}

void PetInteractionModelAlwaysOn::RunInteraction(const MultiEnum& interactionType) {
    using Gesture = PetInteractionType;
    if (interactionType != Gesture::Tap && interactionType != Gesture::Hold && interactionType != Gesture::Drag) return;
    const std::vector<PetStates>& reactions = _settings.States;
    // The machine is left alone when there are no reactions to choose from or one of them is
    // playing. OnInteraction is raised either way.
    if (!reactions.empty() && !Contains(reactions, _stateMachine->State()))
        _stateMachine->SetState(RandomUtils::ChoiceRandom(reactions));
    OnInteraction();
}

DESCRIBE(PetInteractionModelAlwaysOn) {}

}  // namespace Fernhollow
