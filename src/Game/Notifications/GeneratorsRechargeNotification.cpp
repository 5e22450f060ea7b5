/*
 * Finds the generators that are still recharging and the moment the last of them is full. The
 * helpers form a chain: one gathers and filters the items, the next keeps those with a running
 * cooldown, and the third takes the latest time. The notification uses that time as it is, and the
 * condition compares it with the present. Nothing is kept between calls, so each answer reflects
 * the items of that moment.
 */
#include "Game/Notifications/GeneratorsRechargeNotification.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardCell.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Core/Merge/Generators/MergeItemSpawnerCooldownBehaviour.h"
#include "Core/Merge/Items/IStoredItems.h"
#include "Core/Merge/Items/MergeItemBaseBehaviour.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Clock.h"
#include "General/Entities/EntityInstance.h"
#include "Subsystem/Timers/Timer.h"

namespace Fernhollow {

std::vector<EntityInstance*> GeneratorsRechargeTools::GetAllItems(const Board& board,
                                                                  const IStoredItems& inventoryModel) {
    std::vector<EntityInstance*> items;
    for (const BoardCell* cell : board.FilledCells) items.push_back(cell->item);
    std::ranges::copy(inventoryModel.StoredItems(), std::back_inserter(items));
    // Filters both sources at once. An item without the base behaviour is dropped as well, not
    // only one that can't be claimed.
    std::erase_if(items, [](const EntityInstance* item) {
        const auto* behaviour = item->GetBehaviour<MergeItemBaseBehaviour>();
        return !behaviour || !behaviour->AllowClaim;
    });
    return items;
}

std::vector<MergeItemSpawnerCooldownBehaviour*> GeneratorsRechargeTools::GetSpawnerRecharging(
    const Board& board, const IStoredItems& inventoryModel) {
    std::vector<MergeItemSpawnerCooldownBehaviour*> recharging;
    for (const EntityInstance* item : GetAllItems(board, inventoryModel)) {
        auto* recharge = item->GetBehaviour<MergeItemSpawnerCooldownBehaviour>();
        // A missing cooldown and a finished one both mean that there is nothing to wait for.
        if (recharge && recharge->cooldown && recharge->cooldown->IsActive()) recharging.push_back(recharge);
    }
    return recharging;
}

std::optional<DateTime> GeneratorsRechargeTools::GetRechargeTime(const Board& board,
                                                                 const IStoredItems& inventoryModel) {
    // An empty optional is less than any time, so the first time found replaces it: 10:05, 10:40
    // and 10:20 give 10:40.
    std::optional<DateTime> latest;
    for (const auto* recharge : GetSpawnerRecharging(board, inventoryModel))
        latest = std::max(latest, recharge->FullRechargeTime());
    if (!latest) return std::nullopt;
    return *latest + Clock::LocalOffset();
}

std::optional<DateTime> GeneratorsRechargeNotification::CalculateTime() const {
    // A board must be current here, and in the condition below.
    return GeneratorsRechargeTools::GetRechargeTime(*_boardsManager.currentBoard, _inventoryModel);
}

bool GeneratorsRechargeCondition::CheckCondition() const {
    // With nothing recharging the left side is empty, which is never greater than a time, so the
    // result is false without a separate check. Both sides are local time.
    return GeneratorsRechargeTools::GetRechargeTime(*_boardsManager.currentBoard, _inventoryModel) > Clock::LocalNow();
}

DESCRIBE(GeneratorsRechargeNotification) {}
DESCRIBE(GeneratorsRechargeCondition) {}

}  // namespace Fernhollow
