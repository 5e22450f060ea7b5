#pragma once

#include "Game/Customizations/Selection/SlotSelectionView.h"

namespace Fernhollow {

class AssetsManager;
class CustomizationsManager;
class CustomizationsSettings;
class PetCustomizationData;
class PetsCustomizationsManager;
class PrestigeManager;
class RoomsCustomizationsManager;
class Slot;

/// Lists what the player owns for one slot of a pet or room. A first tap tries an item on and a second one equips it;
/// nothing is saved in between. Seeing an item in the list earns its prestige.
class ItemsSelectionController final : public Component {
public:
    /// The pet or room, the slot, and the item or none.
    using FittingItemDelegate = Event<const std::string&, const MultiEnum&, CustomizationItem*>;
    using FittingCancelDelegate = Event<const std::string&, const MultiEnum&>;

    void Construct(PetsCustomizationsManager& pets, RoomsCustomizationsManager& rooms, PrestigeManager& prestigeManager,
                   AssetsManager& assetsManager);

    void ShowRoomItems(const Slot& room, const MultiEnum& slotType);
    void ShowPetItems(const PetCustomizationData& pet, const MultiEnum& slotType);
    /// Equips what is being tried on, if anything.
    void Apply();
    void Hide() { Close(true); }

    FittingItemDelegate PetItemFitting;
    FittingItemDelegate RoomItemFitting;
    FittingCancelDelegate PetItemFittingCancel;
    FittingCancelDelegate RoomItemFittingCancel;

private:
    friend Description<ItemsSelectionController>;

    enum class Selection { PetItem, RoomItem };

    void WhenWoken() override;
    void ShowItems(Selection selection, std::string wearerID, MultiEnum slotType);
    SlotSelectionModel CreateSlotSelectionModel(const CustomizationItems& items);
    Sprite* BorderFor(int prestige) const;
    void OnItemClicked(SlotModel& model);
    void Equip(const SlotModel& model);
    void UnequipTriedItem();
    void Close(bool immediately);
    bool IsForPet() const { return _selection == Selection::PetItem; }
    CustomizationsManager& Manager() const;

    Weak<SlotSelectionView> _itemSelectionView;
    Weak<Button> _buttonClose;

    Weak<PetsCustomizationsManager> _petsCustomizationsManager;
    Weak<RoomsCustomizationsManager> _roomsCustomizationsManager;
    Weak<PrestigeManager> _prestigeManager;
    Weak<CustomizationsSettings> _customizationsSettings;

    Selection _selection = Selection::PetItem;
    std::string _wearerID;
    MultiEnum _slotType;
    Ref<SlotModel> _triedItem;
};

}  // namespace Fernhollow
