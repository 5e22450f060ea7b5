/*
 * Builds a collection pet from its settings. The animation states are gathered once, in the
 * constructor, so entries added to the settings later don't appear in them.
 */
#include "Core/Customizations/Catalogue/PetCustomizationData.h"

#include "Core/Pets/Settings/PetStateSettings.h"

namespace Fernhollow {

PetCustomizationData::PetCustomizationData(PetCustomizationSettings& settings)
    : Settings(settings),
      ViewTemplateRef(settings.ViewTemplateRef),
      AnimationStates(StatesOf(settings.AnimationStateSettings)) {}

IStateMachine::States StatesOf(const PetAnimationStateSettings* animations) {
    IStateMachine::States states;
    if (!animations) return states;
    for (const auto& [state, action] : animations->States) states.Add(state, action);
    return states;
}

}  // namespace Fernhollow
