#pragma once

#include "Core/Pets/ObjectSource.h"
#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class Pet;
class PetsInboxManager;
class PetsManager;

/// Reports the pets that players are given, and how they grow.
class PetAnalyticManager final : public FeatureAnalyticManager {
public:
    PetAnalyticManager(PetsInboxManager& petsInboxManager, PetsManager& petsManager);

private:
    void HandlePetGiven(const std::string& petID, ObjectSource source, const std::string& sourceID);
    void HandlePetEvolved(Pet& pet);
    void HandleRewardReceived(Pet& pet, int level, int rewardIndex, int totalRewardIndex);

    PetsInboxManager& _petsInboxManager;
};

}  // namespace Fernhollow
