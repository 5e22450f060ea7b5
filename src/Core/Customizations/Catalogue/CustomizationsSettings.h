#pragma once

#include "Core/Customizations/Catalogue/PetCustomizationSettings.h"
#include "Core/Customizations/Catalogue/RoomCustomizationSettings.h"
#include "Engine/Object/OrderedMap.h"
#include "Subsystem/AssetsManager/ModuleSettings.h"

namespace Fernhollow {

class CustomizationRandomPresetSettings;

/// The catalogue of everything that pets can wear and rooms can show.
class CustomizationsSettings final : public ModuleSettings {
public:
    std::vector<Ref<PetCustomizationSettings>> PetsCustomizations;
    std::vector<Ref<RoomCustomizationSettings>> RoomsCustomizations;
    /// The frames around items, in rising order.
    OrderedMap<int, Ref<Sprite>> RarityBorderByPrestige;
    std::vector<Ref<CustomizationRandomPresetSettings>> RandomPresets;

    /// An item comes once for each slot that lists it.
    std::vector<PetItem> PetItems() const;
    std::vector<RoomItem> RoomItems() const;

    /// The first with the ID, or null.
    PetCustomizationSettings* FindPet(const std::string& petID) const;
    RoomCustomizationSettings* FindRoom(const std::string& roomID) const;
    CustomizationRandomPresetSettings* FindPreset(const std::string& presetID) const;
};

}  // namespace Fernhollow
