/*
 * Answers how far a pet has evolved, and passes on a new pet and an evolution as the same change
 * without naming the pet, so listeners have to ask for the levels again.
 */
#include "Submodule/Pets.Quests/PetLevelProvider.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

PetLevelProvider::PetLevelProvider(PetsManager& petsManager) : _petsManager(petsManager) {
    petsManager.OnPetAdded.Add(this, &PetLevelProvider::Announce);
    petsManager.OnPetEvolved.Add(this, &PetLevelProvider::Announce);
}

std::optional<int> PetLevelProvider::TryGetLevel(const std::string& petID) const {
    const Pet* pet = _petsManager.GetPetByID(petID);
    // An unknown pet gives no level at all, which callers can tell from a level of 0.
    return pet ? std::optional(pet->Evolution().Level()) : std::nullopt;
}

void PetLevelProvider::Dispose() {
    _petsManager.OnPetAdded.Remove(this, &PetLevelProvider::Announce);
    _petsManager.OnPetEvolved.Remove(this, &PetLevelProvider::Announce);
}

DESCRIBE(PetLevelProvider) {}

}  // namespace Fernhollow
