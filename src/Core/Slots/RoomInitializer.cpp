/*
 * Needs the saved rooms to be loaded first; a player who owns only hidden rooms gets the start
 * rooms too.
 */
#include "Core/Slots/RoomInitializer.h"

#include "Core/Slots/SlotsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void RoomInitializer::Load() {
    if (!_slotsManager.VisibleSlots().empty()) return;
    for (const auto& slot : _slotsManager.Settings().StartSlots) _slotsManager.AddSlot(slot->ID);
}

DESCRIBE(RoomInitializer) {}

}  // namespace Fernhollow
