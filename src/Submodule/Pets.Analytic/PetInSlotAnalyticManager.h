#pragma once

#include "Subsystem/Analytics/FeatureAnalyticManager.h"

namespace Fernhollow {

class PetInSlot;
class PetsInSlotsManager;

/// Reports which rooms players put their pets in.
class PetInSlotAnalyticManager final : public FeatureAnalyticManager {
public:
    explicit PetInSlotAnalyticManager(PetsInSlotsManager& petsInSlotsManager);

private:
    void HandlePetAdded(PetInSlot& pet) { HandlePetMoved("-1", pet); }
    void HandlePetMoved(const std::string& previousSlotID, PetInSlot& pet);
};

}  // namespace Fernhollow
