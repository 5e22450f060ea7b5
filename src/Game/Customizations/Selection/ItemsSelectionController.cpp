/*
 * Lists the items for one slot of a pet or room and handles trying them on and equipping them.
 * `Construct` must come first, as it supplies the managers. Both ways in end in `ShowItems`, which
 * stores the wearer, its kind and the slot that later clicks rely on. Trying on only raises the
 * fitting events, and the customizations manager is asked to change something only in `Equip`.
 * `_triedItem` links the two steps and is given up, with a cancel event, before a new list or on
 * closing.
 */
#include "Game/Customizations/Selection/ItemsSelectionController.h"

#include "Architecture/Patterns/MultiEnum.h"
#include "Core/Customizations/Catalogue/CustomizationsSettings.h"
#include "Core/Customizations/Catalogue/PetCustomizationData.h"
#include "Core/Customizations/CustomizationsManager.h"
#include "Core/Customizations/PetsCustomizationsManager.h"
#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Customizations/Selection/SlotModel.h"
#include "Prestige/PrestigeManager.h"
#include "Subsystem/AssetsManager/AssetsManager.h"

namespace Fernhollow {

void ItemsSelectionController::Construct(PetsCustomizationsManager& pets, RoomsCustomizationsManager& rooms,
                                         PrestigeManager& prestigeManager, AssetsManager& assetsManager) {
    _petsCustomizationsManager = pets;
    _roomsCustomizationsManager = rooms;
    _prestigeManager = prestigeManager;
    _customizationsSettings = assetsManager.GetModuleSettings<CustomizationsSettings>();
}

void ItemsSelectionController::ShowRoomItems(const Slot& room, const MultiEnum& slotType) {
    ShowItems(Selection::RoomItem, room.ID(), slotType);
}

void ItemsSelectionController::ShowPetItems(const PetCustomizationData& pet, const MultiEnum& slotType) {
    ShowItems(Selection::PetItem, pet.PetID(), slotType);
}

void ItemsSelectionController::Apply() {
    if (_triedItem) Equip(*_triedItem);
}

void ItemsSelectionController::WhenWoken() {
    _buttonClose->OnClick.Add(this, [this] { Close(false); });
}

// The ID and slot are taken by value because `Equip` passes this object's own fields, which are
// assigned below.
void ItemsSelectionController::ShowItems(Selection selection, std::string wearerID, MultiEnum slotType) {
    GetObject().SetActive(true);
    // This has to precede the assignments: the cancel event must go out for the old wearer, slot
    // and kind. Going from a pet to a room would otherwise cancel on the room.
    UnequipTriedItem();
    _selection = selection;
    _wearerID = std::move(wearerID);
    _slotType = std::move(slotType);

    const CustomizationItems items = Manager().GetItemsByType(_wearerID, _slotType);
    // This runs on each listing, also the one after equipping, so the manager is told of the same
    // items again.
    for (const auto& item : items) {
        IsForPet() ? _prestigeManager->CollectPetItemPrestige(item->ID)
                   : _prestigeManager->CollectRoomItemPrestige(item->ID);
    }
    _itemSelectionView->Show(CreateSlotSelectionModel(items));
}

SlotSelectionModel ItemsSelectionController::CreateSlotSelectionModel(const CustomizationItems& items) {
    const auto worn = Manager().GetEquippedItemsByType(_wearerID, _slotType);
    SlotSelectionModel list;
    for (const auto& item : items) {
        SlotModel& cell = *list.Slots.emplace_back(New<SlotModel>());
        cell.Item = item;
        cell.Border = BorderFor(item->PrestigePoints);
        // Items are matched by ID, and the wearer's ID stored in the cell is what makes it count
        // as equipped.
        const auto wearer =
            std::ranges::find_if(worn, [&](const auto& each) { return each.Item && each.Item->ID == item->ID; });
        if (wearer != worn.end()) cell.PetOrRoomID = wearer->WearerID;
    }
    // The highest prestige comes first and equals keep their order: 10, 30, 10 becomes 30 and then
    // the two tens as they came.
    std::ranges::stable_sort(list.Slots, std::greater(), [](const auto& cell) { return cell->PrestigePoints(); });
    // Added after the sort, so the cell without an item is last whatever the points are. It is
    // there even when `items` is empty.
    list.Slots.push_back(New<SlotModel>());

    // The last cell is included, so that taking an item off can be tried and confirmed like any
    // other choice.
    for (const auto& cell : list.Slots) {
        cell->SlotType = _slotType;
        cell->Clicked.Add(this, &ItemsSelectionController::OnItemClicked);
    }
    return list;
}

// The last threshold that isn't above the prestige wins, so the table has to rise. With thresholds
// 10 and 50, 30 gets the first border, 60 the second, and 5 gets null, which hides the border.
Sprite* ItemsSelectionController::BorderFor(int prestige) const {
    Sprite* border = nullptr;
    for (const auto& [threshold, sprite] : _customizationsSettings->RarityBorderByPrestige) {
        if (threshold <= prestige) border = sprite;
    }
    return border;
}

void ItemsSelectionController::OnItemClicked(SlotModel& model) {
    // A click on the cell already being tried confirms it and raises no new fitting event.
    if (_triedItem == &model) return Equip(model);
    // No cancel is raised for the earlier cell; the new fitting event goes out for the same wearer
    // and slot.
    if (_triedItem) _triedItem->Selected = false;
    _triedItem = model;
    model.Selected = true;
    // Cells don't watch their models, so the redraw comes after both flags have changed. The event
    // that follows carries a null item for the last cell.
    _itemSelectionView->UpdateContent();
    (IsForPet() ? PetItemFitting : RoomItemFitting)(_wearerID, model.SlotType, model.Item);
}

// `model` belongs to the list that `ShowItems` replaces, so it must not be used after that call.
void ItemsSelectionController::Equip(const SlotModel& model) {
    model.Item ? Manager().EquipItem(_wearerID, model.SlotType, *model.Item)
               : Manager().UnequipItem(_wearerID, model.SlotType);
    // Listing again ends the try-on, which now finds the new item equipped.
    ShowItems(_selection, _wearerID, _slotType);
}

void ItemsSelectionController::UnequipTriedItem() {
    // The field is emptied before the event, so a handler that leads back here finds nothing to
    // cancel. The local reference keeps the model alive meanwhile.
    const Ref<SlotModel> tried = std::exchange(_triedItem, nullptr);
    if (tried) (IsForPet() ? PetItemFittingCancel : RoomItemFittingCancel)(_wearerID, tried->SlotType);
}

// The cells are freed before the hide animation starts. `Hide` passes true to jump to its end, and
// the close button passes false to let it play.
void ItemsSelectionController::Close(bool immediately) {
    UnequipTriedItem();
    _itemSelectionView->Clear();
    _itemSelectionView->Hide(immediately);
}

CustomizationsManager& ItemsSelectionController::Manager() const {
    // The managers are of two types, which a conditional expression couldn't join without a cast
    // to their base.
    if (IsForPet()) return *_petsCustomizationsManager;
    return *_roomsCustomizationsManager;
}

DESCRIBE(ItemsSelectionController) {
    type.Field("_itemSelectionView", &ItemsSelectionController::_itemSelectionView)
        .Field("_buttonClose", &ItemsSelectionController::_buttonClose);
}

}  // namespace Fernhollow
