/*
 * Looks up what is configured for one pet: its own settings by ID, or the interaction settings of
 * its evolution level with a shared default behind them.
 */
#include "Core/Pets/Settings/PetsSettings.h"

#include "Architecture/Logger/Log.h"
#include "Core/Pets/Model/Pet.h"
#include "Core/Pets/Settings/PetInteractionsSettings.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Render/Sprite.h"

namespace Fernhollow {

PetSettings* PetsSettings::GetSettingsByID(const std::string& petID) const {
    PetSettings* settings = PetsSettingsByID.ValueOr(petID);
    if (!settings) Log::Error("Cant find settings for pet id: " + petID);
    return settings;
}

PetInteractionsSettings& PetsSettings::InteractionsOf(const Pet* pet) const {
    // A null pet and a level without settings both leave `own` null and so end at the default,
    // which the asset therefore has to provide.
    PetInteractionsSettings* own = pet ? pet->Evolution().InteractionsSettings() : nullptr;
    return own ? *own : *DefaultInteractionsSettings;
}

void PetsSettings::WhenLoaded() {
    for (const auto& pet : PetsSettingsList) PetsSettingsByID.Add(pet->ID, pet);
}

DESCRIBE(PetsSettings, "Fernhollow.Core.Pets.PetsSettings") {
    using S = PetsSettings;
    // PetsSettingsByID is left out because WhenLoaded builds it from PetsSettingsList.
    type.Field("petSceneName", &S::petSceneName)
        .Field("MoodColors", &S::MoodColors)
        .Field("EvolutionLevelsStateImages", &S::EvolutionLevelsStateImages)
        .Field("DefaultInteractionsSettings", &S::DefaultInteractionsSettings)
        .Field("PetsSettingsList", &S::PetsSettingsList);
}

}  // namespace Fernhollow
