#pragma once

#include <string>

#include "Core/Pets/Settings/PetInteractionsSettings.h"

namespace Fernhollow {

class AssetsManager;
class ExchangeManager;
class Pet;
class PetsManager;

/// Pays for touching a pet, and knows which pets are waiting to be touched.
class PetsInteractionManager final : public IDisposable {
public:
    using InteractionDelegate = Event<const std::string&>;

    PetsInteractionManager(PetsManager& petsManager, ExchangeManager& exchangeManager, AssetsManager& assetsManager);

    /// Raised whether or not anything was paid.
    InteractionDelegate OnInteracted;
    /// A pet's readiness has been set, perhaps to what it was.
    InteractionDelegate OnChanged;

    Ref<PetInteractionsSettings> DefaultPetInteractionsSettings;

    bool IsPetReadyToInteraction(const std::string& petID) const;
    void SetPetReadyToInteraction(const std::string& petID, bool ready);

    /// Gives what was paid: nothing when the tables have no reward for this case, or the exchange refuses it.
    QuestElements GiveInteractionRewards(const std::string& petID, PetStates currentState);

    void Dispose() override { OnInteracted.Clear(); }

private:
    QuestElements Pay(const Pet& pet, PetStates state);

    PetsManager& _petsManager;
    ExchangeManager& _exchangeManager;
    OrderedMap<std::string, bool> _petsReadyToInteraction;
};

}  // namespace Fernhollow
