/*
 * Ties the quests to the comings and goings of pets, through two handlers set up in the
 * constructor. Both hold quests by reference, so it must outlive them.
 */
#include "sandbox/Pets/NewPetQuests.h"

#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/Pets.Quests/PetsQuestsSource.h"

namespace Fernhollow {

NewPetQuests::NewPetQuests(PetsManager& pets, PetsQuestsSource& quests) {
    pets.OnPetAdded.Add(this,
                        [&quests](Pet& pet) { quests.RefreshQuests(pet.ID(), pet.Evolution().MaxQuestsCount()); });
    pets.OnPetRemoved.Add(this, [&quests](Pet& pet) { quests.DestroyAllQuests(pet.ID()); });
}

DESCRIBE(NewPetQuests) {}

}  // namespace Fernhollow
