/*
 * Answers questions about the room now on the pets screen, asking the mediator afresh on each
 * check.
 */
#include "Game/PetTutorials/Conditions/CurrentRoomConditions.h"

#include "Core/Customizations/RoomsCustomizationsManager.h"
#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Screen/PetsViewMediator.h"

namespace Fernhollow {

bool IsCurrentSlotFreeCondition::Check() const {
    const Slot* room = _mediator.CurrentSlot();
    // With no current room both conditions are false, so a false here does not prove that somebody
    // lives there.
    return room && room->IsEmpty();
}

bool CurrentSlotHaveCustomizationsCondition::Check() const {
    const Slot* room = _mediator.CurrentSlot();
    return room && !_furnishings.GetItems(room->ID()).empty();
}

DESCRIBE(IsCurrentSlotFreeCondition) {}
DESCRIBE(IsCurrentSlotFreeConditionSettings) {}

DESCRIBE(CurrentSlotHaveCustomizationsCondition) {}
DESCRIBE(CurrentSlotHaveCustomizationsConditionSettings) {}

}  // namespace Fernhollow
