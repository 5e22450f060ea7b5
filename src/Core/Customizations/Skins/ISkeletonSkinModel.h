#pragma once

#include "Core/Customizations/Catalogue/CustomizationItem.h"
#include "Core/Customizations/Skins/PetSlotModel.h"
#include "Engine/Object/Event.h"

namespace Fernhollow {

using PetSlots = OrderedMap<MultiEnum, Ref<IPetSlotModel>>;

/// What a pet is seen wearing.
class ISkeletonSkinModel : public virtual Object {
public:
    Event<> OnSkinChanged;

    virtual const PetSlots& Slots() const = 0;
    /// With `fitting` the item is only tried on. A slot that the pet lacks is ignored.
    virtual void SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool fitting) = 0;
};

/// A model for each slot, showing what is equipped there.
inline PetSlots MakePetSlots(const std::vector<Ref<PetSlotCustomizationSettings>>& settings,
                             const ItemsBySlot& equipped) {
    PetSlots slots;
    for (const auto& slot : settings) {
        slots.Add(slot->SlotType, New<PetSlotModel>(*slot))
            ->SetItem(SettingsOf<PetItemSettings>(equipped.ValueOr(slot->SlotType)));
    }
    return slots;
}

}  // namespace Fernhollow
