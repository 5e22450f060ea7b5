/*
 * Resolves an ItemSelect to items in play. FindItem reads one cell of the current board or, with
 * useItem set, takes the first fitting result of FindAllItems, which filters the available items
 * by model ID and covers.
 */
#include "Submodule/MergeTutorial/ItemSelect.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Core/Merge/MergeCoreManager.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

MergeItemBaseBehaviour* ItemSelect::FindItem(const BoardsManager& boards, const MergeCoreManager& mergeCore,
                                             const MergeItemBaseBehaviour* exclude) const {
    // For a cell, neither the model nor the cover flags are looked at.
    if (!useItem) {
        const BoardCell* cell = boards.currentBoard->Item(gridCell);
        return cell && cell->item ? &MergeItemBaseBehaviour::Of(*cell->item) : nullptr;
    }
    // Passing the first result as exclude finds another item of the same model, or null if there
    // is just one.
    for (MergeItemBaseBehaviour* item : FindAllItems(mergeCore)) {
        if (item != exclude) return item;
    }
    return nullptr;
}

std::vector<MergeItemBaseBehaviour*> ItemSelect::FindAllItems(const MergeCoreManager& mergeCore) const {
    std::vector<MergeItemBaseBehaviour*> found;
    for (const auto& entity : mergeCore.AvailableItems) {
        // Without a target the result is empty, not every item.
        if (!target || entity->model->ID != target->ID) continue;
        MergeItemBaseBehaviour& item = MergeItemBaseBehaviour::Of(*entity);
        // The stricter flag wins when both are set: an item under one cover passes
        // skipCoveredItems but not this, and one under two covers passes neither. With both flags
        // off, covers don't matter.
        if (onlyUncovered && !item.covers.empty()) continue;
        if (!skipCoveredItems || item.covers.size() < 2) found.push_back(&item);
    }
    return found;
}

DESCRIBE(ItemSelect) {
    type.Field("useItem", &ItemSelect::useItem)
        .Field("target", &ItemSelect::target)
        .Field("skipCoveredItems", &ItemSelect::skipCoveredItems)
        .Field("onlyUncovered", &ItemSelect::onlyUncovered)
        .Field("gridCell", &ItemSelect::gridCell)
        .Field("disableDrag", &ItemSelect::disableDrag);
}

DESCRIBE(MergeItemDualTargetSettings) {
    type.Field("FirsItem", &MergeItemDualTargetSettings::FirsItem)
        .Field("SecondItem", &MergeItemDualTargetSettings::SecondItem);
}

}  // namespace Fernhollow
