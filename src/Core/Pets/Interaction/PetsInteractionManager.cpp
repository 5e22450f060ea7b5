/*
 * Keeps a flag per pet ID that says whether the pet can be touched, and turns a touch into a
 * payment. The flag is set from outside, and each accepted setting raises OnChanged. A touch looks
 * up the pet, picks a reward by its evolution level, state and mood, and offers it to the
 * exchange. OnInteracted follows even when nothing was paid, so its listeners can end the pet's
 * states.
 */
#include "Core/Pets/Interaction/PetsInteractionManager.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/PetsManager.h"
#include "Core/Pets/Settings/PetsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {
namespace {

bool CheckID(const std::string& petID) {
    // An ID of nothing but whitespace, such as two spaces, is refused like an empty one.
    if (petID.find_first_not_of(" \t\r\n") != std::string::npos) return true;
    Log::Error("petsID is null");
    return false;
}

}  // namespace

PetsInteractionManager::PetsInteractionManager(PetsManager& petsManager, ExchangeManager& exchangeManager,
                                               AssetsManager& assetsManager)
    : DefaultPetInteractionsSettings(assetsManager.RequireModuleSettings<PetsSettings>().DefaultInteractionsSettings),
      _petsManager(petsManager),
      _exchangeManager(exchangeManager) {}

bool PetsInteractionManager::IsPetReadyToInteraction(const std::string& petID) const {
    return CheckID(petID) && _petsReadyToInteraction.ValueOr(petID);
}

void PetsInteractionManager::SetPetReadyToInteraction(const std::string& petID, bool ready) {
    if (!CheckID(petID)) return;
    _petsReadyToInteraction[petID] = ready;
    OnChanged(petID);
}

QuestElements PetsInteractionManager::GiveInteractionRewards(const std::string& petID, PetStates currentState) {
    const Pet* pet = _petsManager.GetPetByID(petID);
    if (!pet) {
        Log::Error("pet not found, petID: " + petID);
        return {};
    }
    QuestElements paid = Pay(*pet, currentState);
    OnInteracted(petID);
    return paid;
}

QuestElements PetsInteractionManager::Pay(const Pet& pet, PetStates state) {
    const PetInteractionsSettings* own = pet.Evolution().InteractionsSettings();
    // The level's own table replaces the default one as a whole: if it has no row for this case,
    // the default is not searched and nothing is paid.
    const PetInteractionsSettings& settings = own ? *own : *DefaultPetInteractionsSettings;
    const QuestElements* rewards = settings.FindRewards(pet.Evolution().Level(), state, pet.MoodIdx());
    if (!rewards) return {};
    if (_exchangeManager.CanGiveResources(*rewards) && _exchangeManager.TryGiveResources(*rewards, "Interaction"))
        return *rewards;
    Log::Error("The reward for touching {0} in the state {1} was refused", pet.ID(), state);
    return {};
}

DESCRIBE(PetsInteractionManager) {}

}  // namespace Fernhollow
