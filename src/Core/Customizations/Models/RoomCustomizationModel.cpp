/*
 * Gives a room one slot model for each slot in its settings and keeps the prestige in step as
 * items are set.
 */
#include "Core/Customizations/Models/RoomCustomizationModel.h"

#include "Core/Customizations/Catalogue/RoomCustomizationSettings.h"
#include "Core/Customizations/Models/CustomizationSlotsModel.h"
#include "Core/Slots/Slot.h"

namespace Fernhollow {

RoomCustomizationModel::RoomCustomizationModel(Slot& room, const RoomCustomizationSettings& settings,
                                               const ItemsBySlot& equipped, ICustomizationSlotsModel& slotsModel)
    : _id(room.ID()),
      _templateRef(settings.ViewTemplateRef),
      _slotsModel(slotsModel),
      _outfit(settings.Prestige, equipped) {
    for (const auto& slot : settings.SlotSettings) {
        const auto& model = _slots.Add(slot->SlotType, New<RoomSlotModel>(*slot, room));
        // Called even for a slot with nothing equipped, since SetItem is what picks the template
        // to show.
        model->SetItem(SettingsOf<RoomItemSettings>(equipped.ValueOr(slot->SlotType)));
    }
}

void RoomCustomizationModel::SetSlotItem(const MultiEnum& slotID, CustomizationItem* item, bool) {
    if (IRoomSlotModel* slot = _slots.ValueOr(slotID)) {
        slot->SetItem(SettingsOf<RoomItemSettings>(item));
        // Replaces the slot's former item: with a base of 10, swapping a 5 for an 8 moves prestige
        // from 15 to 18.
        _outfit.Set(slotID, item);
    }
    OnChanged();
}

}  // namespace Fernhollow
