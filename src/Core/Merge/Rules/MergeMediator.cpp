/*
 * Wires the events of the screen model and of the item, merge and sale services to the handlers of
 * the core and sale managers. ForEachLink holds the one list of connections; the constructor walks
 * it to add them and Dispose to remove them. A tap on sell, for example, reaches
 * HandleSellSelectedItem, whose OnItemSelled then reaches HandleItemSold.
 */
#include "Core/Merge/Rules/MergeMediator.h"

#include "Core/Merge/Items/ItemsManager.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Core/Merge/Rules/MergeManager.h"
#include "Core/Merge/Selection/MergeScreenModel.h"
#include "Core/Merge/Selling/MergeSellItemsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void MergeMediator::ForEachLink(auto link) {
    using Core = MergeCoreManager;
    using Sale = MergeSellItemsManager;
    link(_mergeScreenModel.OnCellSelected, _sellManager, &Sale::CompleteSell);
    link(_mergeScreenModel.OnClickSell, _sellManager, &Sale::HandleSellSelectedItem);
    link(_mergeScreenModel.OnClickUndoSell, _sellManager, &Sale::HandleSellUndo);
    link(_mergeManager.OnItemsMerged, _mergeCoreManager, &Core::HandleOnItemsMerged);
    link(_itemsManager.OnItemCreatedAndSetted, _mergeCoreManager, &Core::HandleOnItemCreatedAndSetted);
    link(_itemsManager.OnItemDestroyed, _mergeCoreManager, &Core::HandleOnItemDestroyed);
    link(_itemsManager.OnCoverDestroyed, _mergeCoreManager, &Core::HandleOnCoverDestroyed);
    // The sale manager needs to hear of new items because one may land in the cell that a sold
    // item has just left.
    link(_itemsManager.OnItemCreatedAndSetted, _sellManager, &Sale::HandleOnItemCreatedAndSetted);
    link(_sellManager.OnItemSelled, _mergeCoreManager, &Core::HandleItemSold);
    link(_sellManager.OnItemSellUndo, _mergeCoreManager, &Core::HandleItemSoldUndo);
}

MergeMediator::MergeMediator(MergeSellItemsManager& sellManager, MergeScreenModel& mergeScreenModel,
                             ItemsManager& itemsManager, MergeCoreManager& mergeCoreManager, MergeManager& mergeManager)
    : _sellManager(sellManager),
      _mergeScreenModel(mergeScreenModel),
      _itemsManager(itemsManager),
      _mergeCoreManager(mergeCoreManager),
      _mergeManager(mergeManager) {
    ForEachLink([](auto& event, auto& listener, auto method) { event.Add(&listener, method); });
}

// Has to run while the services still live, as the links are removed through the references held
// here.
void MergeMediator::Dispose() {
    ForEachLink([](auto& event, auto& listener, auto method) { event.Remove(&listener, method); });
}

DESCRIBE(MergeMediator) {}

}  // namespace Fernhollow
