/*
 * Decides what the next bag slot costs in this game: one free storage ticket if the player can
 * give it, otherwise the price from the base class list. The base class charges through this
 * virtual method and the window shows its result, so both follow the same choice.
 */
#include "Submodule/MergeInventory/BrambleMergeInventoryManager.h"

#include "Core/Bank/BankTypes.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/FreeTickets/FreeTicketQuestElement.h"
#include "General/Quests/Exchange/ExchangeManager.h"
#include "Submodule/MergeInventory/IMergeInventoryMediator.h"
#include "Submodule/MergeView/Input/MergeDragController.h"
#include "Submodule/MergeView/Items/ViewItemsManager.h"
#include "Submodule/MergeView/MergeViewAnimator.h"
#include "Subsystem/AssetsManager/AssetsManager.h"
#include "Subsystem/Save/SaveManager.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

Ref<QuestElement> BrambleMergeInventoryManager::BuySlotPrice() const {
    // Nothing is spent here. A ticket purchase still raises `buyedCount`, so after one ticket the
    // currency price is already `prices[1]`.
    const Ref<QuestElement> ticket = New<FreeTicketQuestElement>(BrambleFreeTicketType::StorageSlot, 1);
    return _exchangeManager.CanTakeResource(*ticket) ? ticket : InventoryManager::BuySlotPrice();
}

DESCRIBE(BrambleMergeInventoryManager) {}

}  // namespace Fernhollow
