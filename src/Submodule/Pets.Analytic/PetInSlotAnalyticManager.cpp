/*
 * Reports a pet's arrival in a slot and its move between slots as the same "PetToSlot" event. An
 * arrival is forwarded to the move handler with "-1" as the previous slot, so that value marks a
 * pet that came from no slot.
 */
#include "Submodule/Pets.Analytic/PetInSlotAnalyticManager.h"

#include "Engine/Reflection/Describe.h"
#include "Submodule/PetsInSlots/PetInSlot.h"
#include "Submodule/PetsInSlots/PetsInSlotsManager.h"

namespace Fernhollow {

PetInSlotAnalyticManager::PetInSlotAnalyticManager(PetsInSlotsManager& petsInSlotsManager) {
    Listen(petsInSlotsManager.OnPetAdded, &PetInSlotAnalyticManager::HandlePetAdded);
    Listen(petsInSlotsManager.OnPetMoved, &PetInSlotAnalyticManager::HandlePetMoved);
}

void PetInSlotAnalyticManager::HandlePetMoved(const std::string& previousSlotID, PetInSlot& pet) {
    Send("PetToSlot", {{"petID", pet.PetID()}, {"slotID", pet.SlotID}, {"prevSlotID", previousSlotID}});
}

DESCRIBE(PetInSlotAnalyticManager) {}

}  // namespace Fernhollow
