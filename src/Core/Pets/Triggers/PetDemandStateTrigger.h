#pragma once

#include "Core/Pets/Triggers/PetStateTrigger.h"

namespace Fernhollow {

/// When nothing else is going on, the pet idles as its mood has it.
class PetDemandStateTrigger final : public PetStateTrigger {
public:
    std::optional<PetStates> GetState() override;

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnPetEvolved();
    void SubscribeDemands();
    void UnsubscribeDemands();
};

}  // namespace Fernhollow
