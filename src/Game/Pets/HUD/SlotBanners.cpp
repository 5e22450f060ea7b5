/*
 * Both banners need a room without a pet; its lock then decides between them, so the same room
 * never shows both.
 */
#include "Game/Pets/HUD/SlotBanners.h"

#include "Core/Slots/Slot.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void LockedSlotView::SetData(const Slot& room, const Pet* pet) {
    SetShown(!pet && !room.Unlocked());
}

void UnlockedSlotView::SetData(const Slot& room, const Pet* pet) {
    SetShown(!pet && room.Unlocked());
}

DESCRIBE(LockedSlotView) {}
DESCRIBE(UnlockedSlotView) {}

}  // namespace Fernhollow
