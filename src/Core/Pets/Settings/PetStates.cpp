/*
 * Registers the pet states with the reflection system by pairing each enumerator's name, as a
 * string, with its value.
 */
#include "Core/Pets/Settings/PetStates.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

DESCRIBE(PetStates) {
    using enum PetStates;
    // The list is written by hand and covers the whole enum, so a state added to the header needs
    // its own pair here.
    type.Value("Begin", Begin)
        .Value("NeutralIdle", NeutralIdle)
        .Value("SadIdle", SadIdle)
        .Value("HappyIdle", HappyIdle)
        .Value("HappyAction", HappyAction)
        .Value("Interaction1", Interaction1)
        .Value("Interaction2", Interaction2)
        .Value("Interaction3", Interaction3)
        .Value("Interaction4", Interaction4)
        .Value("Interaction5", Interaction5)
        .Value("Interaction6", Interaction6)
        .Value("Sleep", Sleep)
        .Value("Wakeup", Wakeup)
        .Value("Excited", Excited)
        .Value("Magical", Magical)
        .Value("MagicalCast", MagicalCast)
        .Value("Tap", Tap);
}

}  // namespace Fernhollow
