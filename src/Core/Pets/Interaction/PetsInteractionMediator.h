#pragma once

#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Engine/Object/IDisposable.h"

namespace Fernhollow {

class PetsExcitedStateManager;
class PetsInteractionManager;
class PetsMagicalStateManager;
class PetsManager;
class PetsSleepStateManager;

/// The rules between a pet's states: sleep ends magic and excitement, magic ends excitement, and a touch ends all
/// three. A pet is ready to be touched while it is in any of them.
class PetsInteractionMediator final : public ILoader, public virtual IDisposable {
public:
    PetsInteractionMediator(PetsInteractionManager& interactionManager, PetsSleepStateManager& sleepStateManager,
                            PetsMagicalStateManager& magicalStateManager, PetsExcitedStateManager& excitedStateManager,
                            PetsManager& petsManager);

    /// After the states have been read, since reading them raises no events. An awake pet that is not magical and
    /// has no magical timer gets one, as on waking up.
    int Priority() const override { return 1; }
    void Load() override;
    void Dispose() override;

private:
    void RestartStoppedMagic(const std::string& petID);
    void UpdatePetState(const std::string& petID);
    void HandleSleepChanged(const std::string& petID, bool isAsleep);
    void HandleMagicalChanged(const std::string& petID, bool isMagical);
    void HandleExcitedChanged(const std::string& petID, bool) { UpdatePetState(petID); }
    void HandleOnInteracted(const std::string& petID);

    PetsInteractionManager& _interactions;
    PetsSleepStateManager& _sleep;
    PetsMagicalStateManager& _magical;
    PetsExcitedStateManager& _excited;
    PetsManager& _petsManager;
};

}  // namespace Fernhollow
