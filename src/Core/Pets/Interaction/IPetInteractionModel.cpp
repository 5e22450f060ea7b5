/*
 * Registers the interaction states by name for reflection; a new state needs its own entry here.
 */
#include "Core/Pets/Interaction/IPetInteractionModel.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(PetInteractionState) {
    using enum PetInteractionState;
    type.Value("None", None).Value("Excited", Excited).Value("Magical", Magical).Value("Sleep", Sleep);
}

DESCRIBE(PetInteractionModelDummy) {}

}  // namespace Fernhollow
