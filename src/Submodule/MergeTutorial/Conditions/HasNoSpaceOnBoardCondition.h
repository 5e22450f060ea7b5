/*
 * A condition with no options of its own: it keeps just a reference to the boards manager, which
 * must outlive it, and stores no result between checks.
 */
#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class BoardsManager;

/// True while the board is full.
class HasNoSpaceOnBoardCondition final : public ConditionBehaviour {
public:
    explicit HasNoSpaceOnBoardCondition(BoardsManager& boards) : _boards(boards) {}

    bool Check() const override;

private:
    BoardsManager& _boards;
};

class HasNoSpaceOnBoardConditionSettings final : public ConditionSettingsFor<HasNoSpaceOnBoardCondition> {};

}  // namespace Fernhollow
