#pragma once

#include <optional>

#include "Architecture/Loader/ILoader.h"
#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/CustomizationsSaveData.h"
#include "Engine/Object/Event.h"
#include "Engine/Object/OrderedSet.h"
#include "Subsystem/Save/ISaveEntity.h"

namespace Fernhollow {

class SaveManager;

/// The things that the player owns for one kind of wearer, pets or rooms, and which of them each wearer has on.
class CustomizationsManager : public ISaveEntity, public ILoader {
public:
    /// The wearer, the slot, the new item, the old one's ID, and whether it was taken from another wearer (never).
    using EquipItemDelegate =
        Event<const std::string&, const MultiEnum&, CustomizationItem&, const std::optional<std::string>&, bool>;
    using UnequipItemDelegate = Event<const std::string&, const MultiEnum&>;
    using AutoEquipDelegate = Event<const std::string&>;
    using ItemGivenDelegete = Event<>;

    struct EquippedItem {
        Ref<CustomizationItem> Item;
        std::string WearerID;
    };

    EquipItemDelegate ItemEquipped;
    UnequipItemDelegate ItemUnequipped;
    ItemGivenDelegete ItemGiven;
    Event<> OnSaveLoaded;

    /// The live list of copies, sorted by ID.
    const CustomizationItems& Items() const { return _items; }
    const CustomizationItems& GetAllItems() const { return _items; }
    int ItemAmount(const std::string& itemID) const;
    /// Only a single copy of something new can be bought.
    bool CanGiveResource(const std::string& itemID, int amount) const { return amount == 1 && ItemAmount(itemID) == 0; }
    /// Whether the catalogue has the item; when it does not, that is logged.
    bool CheckItem(const std::string& itemID) const;

    /// Null for an item that fails `CheckItem`.
    CustomizationItem* GiveItem(const std::string& itemID);
    /// Gives the copies one by one, so an item that cannot be given is reported for each.
    virtual void GiveItem(const std::string& itemID, int amount);
    /// Takes a copy back in, silently, unless the player has that item.
    void GiveItem(CustomizationItem& item);
    /// False, with nothing taken, when there are too few. What is equipped stays so.
    bool ClaimItem(const std::string& itemID, int amount);
    /// Also takes it off its first wearer.
    void ClaimItem(CustomizationItem& item);

    /// Asks neither whether the item is owned, nor whether it fits.
    void EquipItem(const std::string& wearerID, const MultiEnum& slotID, CustomizationItem& item,
                   bool sendEvent = true);
    void UnequipItem(const std::string& wearerID, const MultiEnum& slotID);
    /// Clears the first slot of the first wearer that has it on.
    void UnequipItem(const CustomizationItem& item);

    /// An equipped item that is not owned reads as none.
    CustomizationItem* GetEquippedItem(const std::string& wearerID, const MultiEnum& slotID) const;
    ItemsBySlot GetEquippedItems(const std::string& wearerID) const;
    std::vector<EquippedItem> GetAllEquippedItems() const;
    std::vector<EquippedItem> GetEquippedItemsByType(const std::string& wearerID, const MultiEnum& itemType) const;

    /// The copies that fit the wearer.
    CustomizationItems GetItems(const std::string& wearerID) const;
    CustomizationItems GetItemsByType(const std::string& wearerID, const MultiEnum& itemType) const;
    /// What others have on still counts as free.
    CustomizationItems GetUnequippedItemsByType(const std::string& wearerID, const MultiEnum& itemType) const;

    void Save() override;

protected:
    template <class Item>
    CustomizationsManager(SaveManager& saveManager, const std::vector<CatalogueEntry<Item>>& catalogue)
        : _saveManager(saveManager) {
        for (const auto& [type, item] : catalogue) {
            if (!_catalogue.Contains(item->ID)) _catalogue.Add(item->ID, {type, item});
        }
    }

    /// The items that the catalogue lists for the wearer. An unknown wearer is logged and has none.
    virtual std::vector<IIDKeeper*> CatalogueOf(const std::string& wearerID) const = 0;
    /// A new copy is at the end of the list: sort it in and raise `ItemGiven`.
    virtual void AnnounceGift() = 0;

    static bool IsBlank(const std::string& text);
    void LoadItems(CustomizationsSaveData& saveData);
    void SortItems();
    /// Silently fills each slot with the best free copy, unless it has as good a one. True when any changed.
    bool EquipBest(const std::string& wearerID, const std::vector<MultiEnum>& slotTypes);

    SaveManager& _saveManager;

private:
    CustomizationItem& AddCopy(const std::string& itemID);
    CustomizationItem* FirstCopy(const std::string& itemID) const;

    OrderedMap<std::string, CatalogueEntry<ItemSettings>> _catalogue;
    /// Empty until the real one is loaded.
    Ref<CustomizationsSaveData> _saveData = New<CustomizationsSaveData>();
    CustomizationItems _items;
};

}  // namespace Fernhollow
