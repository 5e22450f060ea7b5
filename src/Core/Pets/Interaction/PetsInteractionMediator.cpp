/*
 * Joins the three state managers to the readiness flag by listening to their events. Each change
 * of state first settles the states that it excludes and then recomputes the flag, while Load does
 * this once for all pets. A touch goes the other way: it resets the states and leaves the flag to
 * the handlers of their change events.
 */
#include "Core/Pets/Interaction/PetsInteractionMediator.h"

#include "Core/Pets/Interaction/PetsInteractionManager.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/States/PetsExcitedStateManager.h"
#include "Core/Pets/States/PetsMagicalStateManager.h"
#include "Core/Pets/States/PetsSleepStateManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

PetsInteractionMediator::PetsInteractionMediator(PetsInteractionManager& interactionManager,
                                                 PetsSleepStateManager& sleepStateManager,
                                                 PetsMagicalStateManager& magicalStateManager,
                                                 PetsExcitedStateManager& excitedStateManager, PetsManager& petsManager)
    : _interactions(interactionManager),
      _sleep(sleepStateManager),
      _magical(magicalStateManager),
      _excited(excitedStateManager),
      _petsManager(petsManager) {
    _sleep.OnPetSleepStateChanged.Add(this, &PetsInteractionMediator::HandleSleepChanged);
    _magical.OnPetMagicalStateChanged.Add(this, &PetsInteractionMediator::HandleMagicalChanged);
    _excited.OnPetExcitedStateChanged.Add(this, &PetsInteractionMediator::HandleExcitedChanged);
    _interactions.OnInteracted.Add(this, &PetsInteractionMediator::HandleOnInteracted);
}

void PetsInteractionMediator::Load() {
    for (const Pet* pet : _petsManager.Pets()) {
        // The restart comes first, so that the flag is computed from the state it leaves behind.
        RestartStoppedMagic(pet->ID());
        UpdatePetState(pet->ID());
    }
}

void PetsInteractionMediator::RestartStoppedMagic(const std::string& petID) {
    // Falling asleep stops the magical timer, and that is saved at once, while the sleep itself is saved only after
    // the first touch. A pet that fell asleep untouched therefore comes back awake with no timer, and would never turn
    // magical again; it starts over as on waking up.
    if (_sleep.IsStateActive(petID) || _magical.IsStateActive(petID) || _magical.GetTimerSave(petID)) return;
    _magical.ResetPetMagicalState(petID, true, true);
}

// Mirrors the four subscriptions of the constructor; an event added there needs its removal here.
void PetsInteractionMediator::Dispose() {
    _sleep.OnPetSleepStateChanged.RemoveAll(this);
    _magical.OnPetMagicalStateChanged.RemoveAll(this);
    _excited.OnPetExcitedStateChanged.RemoveAll(this);
    _interactions.OnInteracted.RemoveAll(this);
}

void PetsInteractionMediator::UpdatePetState(const std::string& petID) {
    const bool ready = _sleep.IsStateActive(petID) || _magical.IsStateActive(petID) || _excited.IsStateActive(petID);
    _interactions.SetPetReadyToInteraction(petID, ready);
}

void PetsInteractionMediator::HandleSleepChanged(const std::string& petID, bool isAsleep) {
    // The second argument is true on waking up, which starts the magical timer, and false on
    // falling asleep, which stops it. The flag is updated last, so that it reflects the states
    // after these changes.
    _magical.ResetPetMagicalState(petID, !isAsleep, true);
    if (isAsleep) _excited.RemovePetID(petID);
    UpdatePetState(petID);
}

void PetsInteractionMediator::HandleMagicalChanged(const std::string& petID, bool isMagical) {
    // Only the start of magic clears excitement; when magic ends, excitement is left as it is.
    if (isMagical) _excited.RemovePetID(petID);
    UpdatePetState(petID);
}

void PetsInteractionMediator::HandleOnInteracted(const std::string& petID) {
    // Saving is opened before the reset, as sleep is saved only after the first touch. The call
    // takes no pet ID, so it applies to the sleep manager as a whole.
    _sleep.SetSaveAllowed(true);
    _sleep.ResetPetSleeping(petID);
    // The check keeps a touch on a pet that is not magical from restarting its magical timer here.
    if (_magical.IsStateActive(petID)) _magical.ResetPetMagicalState(petID, true, false);
    if (_excited.IsStateActive(petID)) _excited.RemovePetID(petID);
}

DESCRIBE(PetsInteractionMediator) {}

}  // namespace Fernhollow
