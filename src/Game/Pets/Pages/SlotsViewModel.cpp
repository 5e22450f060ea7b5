/*
 * Turns a list of rooms into pages, sorted by level if asked, with the unlocked rooms ahead of a
 * limited number of locked ones.
 */
#include "Game/Pets/Pages/SlotsViewModel.h"

#include <algorithm>

#include "Core/Slots/Slot.h"

namespace Fernhollow {

SlotsViewModel::SlotsViewModel(ISlotViewModelFactory& factory, Rooms rooms, Sorting sorting,
                               int lockedSlotsDisplayCount)
    : _factory(factory), _sorting(sorting), _lockedSlotsDisplayCount(lockedSlotsDisplayCount) {
    Init(std::move(rooms));
}

void SlotsViewModel::Init(Rooms rooms) {
    const auto level = [](const Slot* room) { return room->Level(); };
    // A stable sort leaves rooms of equal level in the order they came in.
    if (_sorting == Sorting::Ascending) std::ranges::stable_sort(rooms, std::less{}, level);
    if (_sorting == Sorting::Descending) std::ranges::stable_sort(rooms, std::greater{}, level);

    _slots.clear();
    for (Slot* room : rooms) {
        if (room->Unlocked()) AddSlot(*room);
    }
    int lockedShown = 0;
    for (Slot* room : rooms) {
        // Only locked rooms move the counter. With a limit of 2, the first two see 0 and 1 and are
        // added, and the third sees 2 and is not.
        if (!room->Unlocked() && lockedShown++ < _lockedSlotsDisplayCount) AddSlot(*room);
    }
}

void SlotsViewModel::AddSlot(Slot& room) {
    _slots.push_back(_factory->Create(room));
}

void SlotsViewModel::RecreateSlots(Rooms rooms) {
    // Init merely drops the old pages, so they have to be disposed of first.
    Clear();
    Init(std::move(rooms));
}

void SlotsViewModel::Clear() {
    for (SlotViewModel* page : std::exchange(_slots, {})) page->Dispose();
}

}  // namespace Fernhollow
