/*
 * Holds the slots of one pet and keeps them in step with the manager. The constructor reads what
 * is equipped and then listens to three manager events. Each handler drops events of other pets,
 * changes the slots and raises OnSkinChanged, on which SkeletonSkinsView rebuilds the skin.
 */
#include "Core/Customizations/Skins/SkeletonSkinModel.h"

#include "Core/Customizations/PetsCustomizationsManager.h"

namespace Fernhollow {

SkeletonSkinModel::SkeletonSkinModel(std::string petID, PetsCustomizationsManager& manager)
    : _petID(std::move(petID)), _manager(manager) {
    ReadEquipped();
    manager.ItemEquipped.Add(this, &SkeletonSkinModel::HandleEquipped);
    manager.ItemUnequipped.Add(this, &SkeletonSkinModel::HandleUnequipped);
    manager.PetAutoEquipped.Add(this, &SkeletonSkinModel::HandleAutoEquipped);
}

// A slot the pet does not have is ignored without raising OnSkinChanged. The last argument has no
// effect here.
void SkeletonSkinModel::SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool) {
    IPetSlotModel* slot = _slots.ValueOr(slotID);
    if (!slot) return;
    slot->SetItem(SettingsOf<PetItemSettings>(item));
    OnSkinChanged();
}

// Each pair of object and method matches one added in the constructor; a handler added there needs
// its removal here.
void SkeletonSkinModel::Dispose() {
    _manager.ItemEquipped.Remove(this, &SkeletonSkinModel::HandleEquipped);
    _manager.ItemUnequipped.Remove(this, &SkeletonSkinModel::HandleUnequipped);
    _manager.PetAutoEquipped.Remove(this, &SkeletonSkinModel::HandleAutoEquipped);
}

// Without data for the pet the slots stay as they were, which in the constructor means empty.
void SkeletonSkinModel::ReadEquipped() {
    if (const auto* data = _manager.FindData(_petID))
        _slots = MakePetSlots(data->Slots(), _manager.GetEquippedItems(_petID));
}

void SkeletonSkinModel::HandleEquipped(const std::string& petID, const MultiEnum& slotID, CustomizationItem& item,
                                       const std::optional<std::string>&, bool) {
    if (petID == _petID) SetSlotItem(slotID, &item, false);
}

void SkeletonSkinModel::HandleUnequipped(const std::string& petID, const MultiEnum& slotID) {
    if (petID == _petID) SetSlotItem(slotID, nullptr, false);
}

// This event carries only the pet's ID, so all slots are rebuilt instead of one.
void SkeletonSkinModel::HandleAutoEquipped(const std::string& petID) {
    if (petID != _petID) return;
    ReadEquipped();
    OnSkinChanged();
}

}  // namespace Fernhollow
