#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Architecture/Loader/ILoader.h"
#include "General/GameResources/ResourceQuestElement.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class IPetCollection;
class IPetPriceDataProvider;
class IPlayerLevelProvider;
class PetsManager;
class SaveManager;

/// A pet that is on sale.
struct GeneratedPetData {
    std::string PetID;
    Ref<ResourceQuestElement> Price;
};

struct GeneratedPetSave {
    std::string PetID;
    Ref<QuestElementSave> Price;
};

class PetGeneratorSaveData final : public SaveObject {
public:
    std::vector<GeneratedPetSave> GeneratedPets;
    int RerollCount = 0;
};

/// Keeps the offers: every pet that the player's level allows and that the player has never had.
class PetGenerator final : public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    using Offers = std::vector<GeneratedPetData>;

    /// In a game without a collection, only the living pets count as received.
    PetGenerator(IPetPriceDataProvider& priceProvider, IPlayerLevelProvider& levelProvider, PetsManager& petsManager,
                 IPetCollection* collection, SaveManager& saveManager);

    Event<const Offers&> OnPetsGenerated;
    Event<> OnPetsReseted;
    Event<> OnPetsRerolled;

    /// Makes them when there are none. A copy, since buying one resets them all.
    Offers GeneratedPets();
    void GeneratePets();
    /// Forgets the offers until they are next asked for.
    void ResetPets();
    std::vector<std::string> GetReceivedPetsIDs() const;

    /// There is no chance in the offers, so there is nothing to draw again.
    bool CanReRoll() const { return false; }
    void ReRollPets() {}
    void DebugReRoll() const;
    std::string DebugInfo() const { return {}; }

    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void OnLevelChange();

    IPetPriceDataProvider& _priceProvider;
    IPlayerLevelProvider& _levelProvider;
    PetsManager& _petsManager;
    IPetCollection* _collection;
    SaveManager& _saveManager;
    Ref<PetGeneratorSaveData> _saveData;
    std::optional<Offers> _generatedPets;
};

}  // namespace Fernhollow
