/*
 * Asks whichever board is current at the time of the check, and holds once its EmptyCells has no
 * entry left.
 */
#include "Submodule/MergeTutorial/Conditions/HasNoSpaceOnBoardCondition.h"

#include "Core/Merge/Board/Board.h"
#include "Core/Merge/Board/BoardsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

bool HasNoSpaceOnBoardCondition::Check() const {
    return _boards.currentBoard->EmptyCells.empty();
}

DESCRIBE(HasNoSpaceOnBoardCondition) {}
DESCRIBE(HasNoSpaceOnBoardConditionSettings) {}

}  // namespace Fernhollow
