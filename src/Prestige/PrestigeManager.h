#pragma once

#include <optional>
#include <string>

#include "Architecture/Loader/ILoader.h"
#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Engine/Object/IDisposable.h"
#include "Engine/Object/OrderedSet.h"
#include "Prestige/IPrestigeProvider.h"
#include "Subsystem/Save/ISaveEntity.h"
#include "Subsystem/Save/SaveObject.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsManager;
class CustomizationsSettings;
class PetCustomizationSettings;
class PetsCustomizationsManager;
class PetsManager;
class RoomsCustomizationsManager;
class SaveManager;

/// The IDs of the items whose prestige has been collected.
class PrestigeSaveData final : public SaveObject {
public:
    OrderedSet<std::string> PetItems;
    OrderedSet<std::string> RoomItems;
};

/// Counts the player's prestige. A collected item counts for every pet that it fits, or whose room it fits, worn or
/// not. A pet's own worth counts once it has grown up and moved out.
class PrestigeManager final : public IPrestigeProvider, public ISaveEntity, public ILoader, public virtual IDisposable {
public:
    static constexpr int PrestigeStarsPerPoints = 5;

    PrestigeManager(PetsManager& petsManager, PetsCustomizationsManager& petsCustomizations,
                    RoomsCustomizationsManager& roomsCustomizations, SaveManager& saveManager,
                    AssetsManager& assetsManager);

    bool IsLoaded() const override { return _isLoaded; }
    int PrestigePoints() const { return _prestigePoints; }
    int PrestigeStars() const override { return _prestigePoints / PrestigeStarsPerPoints; }
    int GetPrestigeByPet(const std::string& petID) const { return _petsPrestige.ValueOr(petID); }

    bool IsPrestigeAccrued(const std::string& itemID) const;
    /// An item counts once, however often it is collected.
    void CollectPetItemPrestige(const std::string& itemID) { Collect(_saveData->PetItems, itemID); }
    void CollectRoomItemPrestige(const std::string& itemID) { Collect(_saveData->RoomItems, itemID); }

    /// The owned copies that are still to be collected: all of them, or those of one slot type, one wearer, or both.
    CustomizationItems GetPetItemsWithNotCollectedPrestige(const std::optional<MultiEnum>& type = {},
                                                           const std::optional<std::string>& petId = {}) const;
    CustomizationItems GetRoomItemsWithNotCollectedPrestige(const std::optional<MultiEnum>& type = {},
                                                            const std::optional<std::string>& roomId = {}) const;

    /// Counts everything again.
    void UpdatePrestige();

    /// After the pets and their things.
    int Priority() const override { return 1; }
    void Load() override;
    void Save() override;
    void Dispose() override;

private:
    void Collect(OrderedSet<std::string>& collected, const std::string& itemID);
    CustomizationItems NotCollected(const CustomizationsManager& owner, const std::optional<MultiEnum>& type,
                                    const std::optional<std::string>& wearerID) const;
    void UpdatePetPrestige(const PetCustomizationSettings& pet, bool ignorePetPrestige);
    void RecalculateAllPrestige();

    PetsManager& _petsManager;
    PetsCustomizationsManager& _petsCustomizations;
    RoomsCustomizationsManager& _roomsCustomizations;
    SaveManager& _saveManager;
    CustomizationsSettings& _customizationsSettings;
    /// Empty until the real one is loaded.
    Ref<PrestigeSaveData> _saveData = New<PrestigeSaveData>();
    OrderedMap<std::string, int> _petsPrestige;
    int _prestigePoints = 0;
    bool _isLoaded = false;
};

}  // namespace Fernhollow
