/*
 * Turns three pet events into analytics records. The constructor subscribes the handlers, and from
 * then on each handler builds its parameters from the event's arguments and passes them to Send.
 * No tally is kept here: the pet count is read from the inbox manager when a pet is given, so that
 * manager has to outlive the subscription.
 */
#include "Submodule/Pets.Analytic/PetAnalyticManager.h"

#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/PetsInboxManager.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

PetAnalyticManager::PetAnalyticManager(PetsInboxManager& petsInboxManager, PetsManager& petsManager)
    : _petsInboxManager(petsInboxManager) {
    Listen(petsInboxManager.OnPetAdded, &PetAnalyticManager::HandlePetGiven);
    // The manager speaks for every pet, including those that are not loaded yet.
    Listen(petsManager.OnPetEvolved, &PetAnalyticManager::HandlePetEvolved);
    Listen(petsManager.OnEvolutionRewardReceived, &PetAnalyticManager::HandleRewardReceived);
}

void PetAnalyticManager::HandlePetGiven(const std::string& petID, ObjectSource source, const std::string& sourceID) {
    // The count sent is one below the inbox's own: a Count() of 3 goes out as 2.
    Parameters parameters{{"id", petID}, {"pets_count", _petsInboxManager.Count() - 1}, {"source", source}};
    // The key is left out altogether when the source has no ID.
    if (!sourceID.empty()) parameters.emplace_back("sourceID", sourceID);
    Send("PetGive", parameters);
}

void PetAnalyticManager::HandlePetEvolved(Pet& pet) {
    Send("PetLevelUp", {{"PetID", pet.ID()}, {"PetLevel", pet.Evolution().Level()}});
}

void PetAnalyticManager::HandleRewardReceived(Pet& pet, int level, int rewardIndex, int totalRewardIndex) {
    Send("PetRewardGet", {{"PetID", pet.ID()},
                          {"PetLevel", level},
                          {"PetRewardID", rewardIndex},
                          {"PetRewardNumber", totalRewardIndex}});
}

DESCRIBE(PetAnalyticManager) {}

}  // namespace Fernhollow
