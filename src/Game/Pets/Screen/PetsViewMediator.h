#pragma once

#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

class AssetsManager;
class ExchangeManager;
class Pet;
class PetGenerator;
class PetsCustomizationsManager;
class PetsInSlotsManager;
class PetsManager;
class QuestElement;
class RewardsManager;
class SaveManager;
class Slot;
class SlotsManager;
class TutorialsManager;
class UIBlocker;
class UIManager;

struct GeneratedPetData;

/// What the pets screen does to the game: it adopts pets, evolves them, and lets the grown ones go.
class PetsViewMediator final : public virtual Object {
public:
    PetsViewMediator(UIBlocker& uiBlocker, PetsInSlotsManager& petsInSlotsManager,
                     PetsCustomizationsManager& petsCustomizationsManager, UIManager& uiManager,
                     ExchangeManager& exchangeManager, SlotsManager& slotsManager, AssetsManager& assetsManager,
                     PetGenerator& petGenerator, TutorialsManager& tutorialsManager, PetsManager& petsManager,
                     SaveManager& saveManager, RewardsManager& rewardsManager);

    /// The room on screen.
    Slot* CurrentSlot() const { return _currentSlot; }
    void SetCurrentSlot(Slot* slot);

    /// The pet moves into its own room, whichever is named here. Nothing is charged unless it can.
    bool TryBuyPet(GeneratedPetData data, const std::string& roomID = {});
    void HandleReRollPetsClick(QuestElement& price);

    /// Whether the pet has earned its next level and can pay for it, and no other evolution is under way.
    bool CanEvolve(const Pet& pet) const;
    bool IsEvolving() const { return _evolving; }
    /// Starts the evolution of a pet that has earned it. The level changes 1.3 seconds plus the delay later.
    void PetEvolve(Pet& pet, int evolutionDelayMs);
    /// Only for a grown pet.
    void MovePetToCollection(Pet& pet);

    /// At the end of every evolution, also of one that could not be paid for.
    Event<> EvolutionEffectCompleted;

private:
    /// The room that the pet can move into now; empty when there is none.
    std::string VacantHomeOf(const std::string& petID) const;
    bool Pay(QuestElement& price, const std::string& reason);
    bool MayStartEvolution(const Pet& pet) const;
    Task<> RunEvolution(Ref<Pet> pet, int delayMs);
    Task<> Evolve(Ref<Pet> pet, int delayMs);

    UIBlocker& _uiBlocker;
    PetsInSlotsManager& _petsInSlotsManager;
    PetsCustomizationsManager& _petsCustomizationsManager;
    UIManager& _uiManager;
    ExchangeManager& _exchangeManager;
    SlotsManager& _slotsManager;
    AssetsManager& _assetsManager;
    PetGenerator& _petGenerator;
    TutorialsManager& _tutorialsManager;
    PetsManager& _petsManager;
    SaveManager& _saveManager;
    RewardsManager& _rewardsManager;
    Ref<Slot> _currentSlot;
    bool _evolving = false;
};

}  // namespace Fernhollow
