#pragma once

#include "Subsystem/LocalNotifications/LocalNotificationBase.h"

namespace Fernhollow {

class Board;
class BoardsManager;
class EntityInstance;
class IStoredItems;
class MergeItemSpawnerCooldownBehaviour;

/// These look at the uncovered items of the board and the bag.
namespace GeneratorsRechargeTools {

std::vector<EntityInstance*> GetAllItems(const Board& board, const IStoredItems& inventoryModel);
std::vector<MergeItemSpawnerCooldownBehaviour*> GetSpawnerRecharging(const Board& board,
                                                                     const IStoredItems& inventoryModel);
/// The local time at which the last generator is full; nothing when none is recharging.
std::optional<DateTime> GetRechargeTime(const Board& board, const IStoredItems& inventoryModel);

}  // namespace GeneratorsRechargeTools

/// Fires when every generator is full again.
class GeneratorsRechargeNotification final : public LocalNotificationBase {
public:
    GeneratorsRechargeNotification(BoardsManager& boardsManager, IStoredItems& inventoryModel)
        : _boardsManager(boardsManager), _inventoryModel(inventoryModel) {}

    std::optional<DateTime> CalculateTime() const override;

private:
    BoardsManager& _boardsManager;
    IStoredItems& _inventoryModel;
};

/// Holds while that is still to come.
class GeneratorsRechargeCondition final : public LocalNotificationConditionBase {
public:
    GeneratorsRechargeCondition(BoardsManager& boardsManager, IStoredItems& inventoryModel)
        : _boardsManager(boardsManager), _inventoryModel(inventoryModel) {}

    bool CheckCondition() const override;

private:
    BoardsManager& _boardsManager;
    IStoredItems& _inventoryModel;
};

}  // namespace Fernhollow
