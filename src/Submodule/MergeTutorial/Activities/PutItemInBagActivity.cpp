#include "Submodule/MergeTutorial/Activities/PutItemInBagActivity.h"

#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "General/Tutorials/Targets/UITargetSelectable.h"
#include "Submodule/MergeInventory/InventoryManager.h"

namespace Fernhollow {

void PutItemInBagActivity::Start() {
    const UISingleTargetSettings* button = GetSettings<PutItemInBagActivitySettings>()->BagButton;
    const auto* bag = button ? Cast<UITargetSelectable>(button->Find(_targets)) : nullptr;
    if (!bag || !_overlay) return Fail("Cant find target in ");
    // A player who has filled the bag already needs no lesson, and could not follow it.
    if (_inventory.AvailableSpace() == 0) return InvokeComplete();
    _item = FindHighestFreeItem();
    if (!_item) return Fail("Item list empty in ");

    Hold(*_item);
    _item->ForceDisableClick = _item->ForceDisableMerge = true;
    // The item's cell is emptied only after the event, and the end of the chain saves the board.
    _inventory.OnMoveItemToInvetory.Add(this, [this] { Post(*this, [this] { ReleaseAndComplete(); }); });
    _overlay->ShowStaticAndDynamicTargets(*this, bag->GOTarget(), ViewOf(*_item), &bag->GOTarget());
}

void PutItemInBagActivity::Release() {
    BoardActivity::Release();
    _inventory.OnMoveItemToInvetory.RemoveAll(this);
    if (Item* item = std::exchange(_item, nullptr)) item->ForceDisableClick = item->ForceDisableMerge = false;
}

MergeItemBaseBehaviour* PutItemInBagActivity::FindHighestFreeItem() const {
    Item* highest = nullptr;
    for (const auto& entity : _mergeCore.AvailableItems) {
        Item& item = Item::Of(*entity);
        // Pointing at something that the bag refuses would leave the player with no move.
        if (!item.covers.empty() || !item.AllowStore) continue;
        if (!highest || item.boardCell->pos.y > highest->boardCell->pos.y) highest = &item;
    }
    return highest;
}

DESCRIBE(PutItemInBagActivity) {}
DESCRIBE(PutItemInBagActivitySettings) {
    type.Field("BagButton", &PutItemInBagActivitySettings::BagButton);
}

}  // namespace Fernhollow
