#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class BoardsManager;

/// True while the board holds at least so many of one item.
class ItemsOnBoardCountCondition final : public ConditionBehaviour {
public:
    explicit ItemsOnBoardCountCondition(BoardsManager& boards) : _boards(boards) {}

    bool Check() const override;

private:
    BoardsManager& _boards;
};

class ItemsOnBoardCountConditionSettings final : public ConditionSettingsFor<ItemsOnBoardCountCondition> {
public:
    IDBinding ItemID;
    int Count = 1;
    bool SkipCoveredItems = false;
};

}  // namespace Fernhollow
