/*
 * Links the bag item on the board to the bag itself: a click shows the window, and a dropped item
 * goes to `InventoryManager::TakeItem`. Both managers may be null, and then neither action does
 * anything.
 */
#include "Submodule/MergeInventory/StorageBaseBehaviour.h"

#include "Core/Merge/Board/BoardsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Submodule/MergeInventory/InventoryManager.h"
#include "Submodule/MergeView/MergeWindowType.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

Ref<EntityBehaviour> StorageBaseSettings::CreateBehaviour() {
    return New<StorageBaseBehaviour>(*this);
}

void StorageBaseBehaviour::Construct(UIManager* uiManager, InventoryManager* inventoryManager) {
    _uiManager = uiManager;
    _inventoryManager = inventoryManager;
}

void StorageBaseBehaviour::ExecuteClick() {
    // No parameters are given, which `InventoryWindow` takes as being opened from the board.
    if (_uiManager) _uiManager->Show(MergeWindowType::MERGE_INVENTORY_WINDOW);
}

bool StorageBaseBehaviour::ExecuteDropCatch(EntityInstance& upperEntity) {
    if (!_inventoryManager || !_inventoryManager->TakeItem(upperEntity)) return false;
    // `TakeItem` marks only the bag as changed, but the item also leaves the board. False means
    // that the item was not stored.
    _boardsManager->SetDirty();
    return true;
}

DESCRIBE(StorageBaseSettings) {}
DESCRIBE(StorageBaseBehaviour) {}

}  // namespace Fernhollow
