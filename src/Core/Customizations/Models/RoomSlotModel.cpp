/*
 * Chooses the template for a room slot from the room's level and the item given.
 */
#include "Core/Customizations/Models/RoomSlotModel.h"

#include "Core/Slots/Slot.h"

namespace Fernhollow {

RoomSlotModel::RoomSlotModel(RoomSlotCustomizationSettings& settings, Slot& room) : _settings(settings), _room(room) {}

void RoomSlotModel::SetItem(RoomItemSettings* item) {
    // The lock wins over the item, so a closed slot does not show one.
    if (_settings->IsOpenAt(_room->Level())) {
        _templateRef = item ? item->ViewTemplateRef : _settings->EmptySlotTemplateRef;
    } else {
        _templateRef = _settings->LockedSlotTemplateRef;
    }
}

}  // namespace Fernhollow
