/*
 * Chooses between two pools: a `SlotViewModel` gets a room cell, and other models get a page.
 */
#include "Game/Customizations/Page/PetsScrollPool.h"

#include "Engine/Reflection/Describe.h"
#include "Game/Pets/Pages/SlotViewModel.h"

namespace Fernhollow {

IRecycleScrollerSnapCellView& PetsScrollPool::Lock(SceneObject& parent, Object* model) {
    return Cast<SlotViewModel>(model) ? _rooms.Lock(parent, model) : _pages.Lock(parent, model);
}

void PetsScrollPool::Free(IRecycleScrollerSnapCellView& item) {
    // No model is given here, so the cell's own type tells which pool it came from.
    item.As<SlotView>() ? _rooms.Free(item) : _pages.Free(item);
}

DESCRIBE(PetsScrollPool) {}

}  // namespace Fernhollow
