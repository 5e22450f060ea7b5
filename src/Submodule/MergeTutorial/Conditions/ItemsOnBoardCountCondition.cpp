/*
 * Counts the filled cells of the current board whose item has the configured ID and compares the
 * total with Count.
 */
#include "Submodule/MergeTutorial/Conditions/ItemsOnBoardCountCondition.h"

#include <algorithm>

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

bool ItemsOnBoardCountCondition::Check() const {
    const auto settings = GetSettings<ItemsOnBoardCountConditionSettings>();
    const auto counts = [&](const BoardCell* cell) {
        if (cell->item->model->ID != settings->ItemID.ID) return false;
        // Here a single cover is enough to leave an item out, unlike skipCoveredItems in
        // ItemSelect, which lets one cover pass.
        return !settings->SkipCoveredItems || MergeItemBaseBehaviour::Of(*cell->item).covers.empty();
    };
    // Three matches, one of them covered, meet a Count of 3 only while SkipCoveredItems is off. A
    // Count of 0 holds even on an empty board.
    return std::ranges::count_if(_boards.currentBoard->FilledCells, counts) >= settings->Count;
}

DESCRIBE(ItemsOnBoardCountCondition) {}
DESCRIBE(ItemsOnBoardCountConditionSettings) {
    type.Field("ItemID", &ItemsOnBoardCountConditionSettings::ItemID)
        .Field("Count", &ItemsOnBoardCountConditionSettings::Count)
        .Field("SkipCoveredItems", &ItemsOnBoardCountConditionSettings::SkipCoveredItems);
}

}  // namespace Fernhollow
