/*
 * Gathers the choices for a list of pages and makes the list in Build. Create takes its own list
 * of the rooms visible at that moment, so rooms that become visible later are not in it. The
 * setters return the builder itself for chaining, and without them the rooms keep their order and
 * no locked one is shown.
 */
#pragma once

#include <limits>

#include "Core/Slots/SlotsManager.h"
#include "Game/Pets/Pages/SlotsViewModel.h"

namespace Fernhollow {

/// Spells out a list of pages over the visible rooms: `Create(rooms, factory).Sort().ShowAllLockedSlots().Build()`.
class SlotsViewModelBuilder {
public:
    static SlotsViewModelBuilder Create(SlotsManager& slotsManager, ISlotViewModelFactory& factory) {
        return {slotsManager.VisibleSlots(), factory};
    }

    SlotsViewModelBuilder& Sort() { return SortBy(SlotsViewModel::Sorting::Ascending); }
    SlotsViewModelBuilder& SortDesc() { return SortBy(SlotsViewModel::Sorting::Descending); }
    // The largest int serves as no limit, as the count of locked rooms stays below it.
    SlotsViewModelBuilder& ShowAllLockedSlots() { return LockedSlotsDisplayCount(std::numeric_limits<int>::max()); }
    SlotsViewModelBuilder& LockedSlotsDisplayCount(int count) {
        _lockedCount = count;
        return *this;
    }

    // Passes on a copy of the rooms, so a second call makes another list with pages of its own.
    Ref<SlotsViewModel> Build() const { return New<SlotsViewModel>(*_factory, _rooms, _sorting, _lockedCount); }

private:
    SlotsViewModelBuilder(SlotsViewModel::Rooms rooms, ISlotViewModelFactory& factory)
        : _rooms(std::move(rooms)), _factory(factory) {}

    // The last call wins: Sort().SortDesc() gives a descending list.
    SlotsViewModelBuilder& SortBy(SlotsViewModel::Sorting sorting) {
        _sorting = sorting;
        return *this;
    }

    SlotsViewModel::Rooms _rooms;
    Ref<ISlotViewModelFactory> _factory;
    SlotsViewModel::Sorting _sorting = SlotsViewModel::Sorting::None;
    int _lockedCount = 0;
};

}  // namespace Fernhollow
