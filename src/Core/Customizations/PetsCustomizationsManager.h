#pragma once

#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/CustomizationsManager.h"
#include "Core/Pets/IPetCollection.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsSettings;
class ICustomizationMediator;

/// The collection of pets, the clothes that the player owns, and who wears what.
class PetsCustomizationsManager final : public CustomizationsManager, public IPetCollection {
public:
    PetsCustomizationsManager(SaveManager& saveManager, ICustomizationMediator& mediator, AssetsManager& assetsManager);

    /// Raised once, in place of an `ItemEquipped` for each slot.
    AutoEquipDelegate PetAutoEquipped;
    Event<PetCustomizationData&> OnPetAdded;

    /// In the order in which they joined.
    const std::vector<Ref<PetCustomizationData>>& Datas() const { return _datas; }
    const OrderedSet<std::string>& PetsIDs() const override { return _petsIDs; }
    /// Null for a pet that has not been collected.
    PetCustomizationData* FindData(const std::string& petID) const;
    /// Null for a pet that is there already, and for one that the catalogue lacks, which is recorded all the same.
    PetCustomizationData* AddPet(const std::string& petID);
    /// Empty for a pet that the catalogue lacks.
    std::string GetRoomId(const std::string& petID) const;

    using CustomizationsManager::UnequipItem;
    /// Takes off whatever is in the item's slot.
    void UnequipItem(const std::string& petID, const CustomizationItem& item) { UnequipItem(petID, item.ItemType); }
    /// Dresses the pet in the best that the player has. False when that changes nothing.
    bool TryAutoEquipPet(const std::string& petID);

    void Load() override;

private:
    std::vector<IIDKeeper*> CatalogueOf(const std::string& petID) const override;
    void AnnounceGift() override;
    PetCustomizationData* Collect(const std::string& petID);

    CustomizationsSettings& _settings;
    ICustomizationMediator& _mediator;
    Ref<PetsCustomizationsSaveData> _record;
    std::vector<Ref<PetCustomizationData>> _datas;
    OrderedSet<std::string> _petsIDs;
};

}  // namespace Fernhollow
