#pragma once

#include <vector>

#include "Game/Pets/Pages/SlotViewModel.h"

namespace Fernhollow {

/// The pages of the pets screen in their order: every unlocked room, then a few of the locked ones.
class SlotsViewModel final : public IDisposable {
public:
    using Rooms = std::vector<Ref<Slot>>;

    /// By the rooms' levels.
    enum class Sorting { None, Ascending, Descending };

    SlotsViewModel(ISlotViewModelFactory& factory, Rooms rooms, Sorting sorting, int lockedSlotsDisplayCount);

    const std::vector<Ref<SlotViewModel>>& Slots() const { return _slots; }

    void Init(Rooms rooms);
    /// At the end, locked or not.
    void AddSlot(Slot& room);
    void RecreateSlots(Rooms rooms);
    void Clear();
    void Dispose() override { Clear(); }

private:
    Ref<ISlotViewModelFactory> _factory;
    const Sorting _sorting;
    const int _lockedSlotsDisplayCount;
    std::vector<Ref<SlotViewModel>> _slots;
};

}  // namespace Fernhollow
