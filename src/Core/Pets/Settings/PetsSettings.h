#pragma once

#include "Core/Pets/Settings/PetSettings.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class Pet;

/// Every kind of pet, and what they all share.
class PetsSettings final : public ModuleSettings {
public:
    std::string petSceneName;
    std::vector<Color> MoodColors;
    std::vector<Ref<Sprite>> EvolutionLevelsStateImages;
    Ref<PetInteractionsSettings> DefaultInteractionsSettings;
    std::vector<Ref<PetSettings>> PetsSettingsList;
    /// Filled from the list as the asset is read, so that the two cannot disagree.
    OrderedMap<std::string, Ref<PetSettings>> PetsSettingsByID;

    /// Null, with an error logged, for an unknown ID.
    PetSettings* GetSettingsByID(const std::string& petID) const;
    /// Those of the pet's evolution level; the default ones when it has none, or there is no pet.
    PetInteractionsSettings& InteractionsOf(const Pet* pet) const;

    void WhenLoaded() override;
};

}  // namespace Fernhollow
