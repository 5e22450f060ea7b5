/*
 * Builds the list of pets on offer from the price table, the player's level and the pets already
 * received, and mirrors it in the save data. The list is made on the first request or on a level
 * change, and `ResetPets` drops it. `Load` must come before any of these, since they write to the
 * save data.
 */
#include "Submodule/PetsGenerator/PetGenerator.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/IPetCollection.h"
#include "Core/Pets/PetsManager.h"
#include "Engine/Object/Console.h"
#include "Engine/Object/Lists.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Application.h"
#include "General/GameResources/IPlayerLevelProvider.h"
#include "Submodule/PetsGenerator/PetPriceDataProvider.h"
#include "Subsystem/Save/SaveManager.h"

namespace Fernhollow {
namespace {

void AddOffer(PetGenerator::Offers& offers, const std::string& petID, Object* price) {
    if (auto* resource = Cast<ResourceQuestElement>(price)) {
        offers.push_back({petID, resource});
    } else {
        // The pet is left out, and the other offers are unaffected.
        Log::Error("The pet {0} is not offered: its price is not a resource", petID);
    }
}

}  // namespace

PetGenerator::PetGenerator(IPetPriceDataProvider& priceProvider, IPlayerLevelProvider& levelProvider,
                           PetsManager& petsManager, IPetCollection* collection, SaveManager& saveManager)
    : _priceProvider(priceProvider),
      _levelProvider(levelProvider),
      _petsManager(petsManager),
      _collection(collection),
      _saveManager(saveManager) {
    levelProvider.OnChange.Add(this, &PetGenerator::OnLevelChange);
}

PetGenerator::Offers PetGenerator::GeneratedPets() {
    if (!_generatedPets) GeneratePets();
    // A listener of `OnPetsGenerated` may have reset the offers again; the result is then empty.
    return _generatedPets.value_or(Offers());
}

void PetGenerator::GeneratePets() {
    const std::vector<std::string> received = GetReceivedPetsIDs();
    Offers offers;
    for (const PetPriceData* entry : _priceProvider.GetAvailableByLevel(_levelProvider.Get())) {
        if (!Contains(received, entry->PetID.ID)) AddOffer(offers, entry->PetID, entry->PetPrice);
    }
    // Set even when empty, so a search that found nothing is not repeated on each request.
    _generatedPets = offers;
    _saveData->GeneratedPets.clear();
    for (const GeneratedPetData& offer : offers) _saveData->GeneratedPets.push_back({offer.PetID, offer.Price->Save()});
    SetDirty(true);
    // Raised last, when the offers and the save data already agree.
    OnPetsGenerated(offers);
}

void PetGenerator::ResetPets() {
    _generatedPets.reset();
    _saveData->GeneratedPets.clear();
    _saveData->RerollCount = 0;
    SetDirty(true);
    // Raised after the clearing, so a listener that asks for the offers gets newly made ones.
    OnPetsReseted();
}

// A pet that is both living and in the collection is listed twice, which makes no difference to
// the lookup in `GeneratePets`.
std::vector<std::string> PetGenerator::GetReceivedPetsIDs() const {
    std::vector<std::string> ids;
    for (const Pet* pet : _petsManager.Pets()) ids.push_back(pet->ID());
    if (_collection) ids.insert(ids.end(), _collection->PetsIDs().begin(), _collection->PetsIDs().end());
    return ids;
}

void PetGenerator::DebugReRoll() const {
    if (Application::Current().IsDebugBuild) Console::Message("Nothing to generate");
}

void PetGenerator::OnLevelChange() {
    // The subscription starts in the constructor, so the level may change before `Load` has
    // provided the save data.
    if (_saveData) GeneratePets();
}

void PetGenerator::Load() {
    _saveData = _saveManager.Get<PetGeneratorSaveData>();
    Offers offers;
    for (const GeneratedPetSave& save : _saveData->GeneratedPets) {
        const auto* price = Cast<ResourceQuestElementSave>(save.Price);
        AddOffer(offers, save.PetID, price ? price->LoadToInstance().Get() : nullptr);
    }
    // Without restored offers the optional stays unset, so the next request generates them.
    if (!offers.empty()) _generatedPets = std::move(offers);
}

void PetGenerator::Save() {
    _saveManager.Set(*_saveData);
}

void PetGenerator::Dispose() {
    _levelProvider.OnChange.RemoveAll(this);
}

DESCRIBE(GeneratedPetSave) {
    type.Field("PetID", &GeneratedPetSave::PetID).Field("Price", &GeneratedPetSave::Price);
}

DESCRIBE(PetGeneratorSaveData, "Fernhollow.Submodule.PetsGenerator.PetGeneratorSaveData") {
    type.Field("GeneratedPets", &PetGeneratorSaveData::GeneratedPets)
        .Field("RerollCount", &PetGeneratorSaveData::RerollCount);
}

DESCRIBE(PetGenerator) {}

}  // namespace Fernhollow
