#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class MergeCoreManager;

/// True while a locked generator lies on the board where the player can use it.
class HasBlockersOnBoardCondition final : public ConditionBehaviour {
public:
    explicit HasBlockersOnBoardCondition(MergeCoreManager& mergeCore) : _mergeCore(mergeCore) {}

    bool Check() const override;

private:
    MergeCoreManager& _mergeCore;
};

class HasBlockersOnBoardConditionSettings final : public ConditionSettingsFor<HasBlockersOnBoardCondition> {};

}  // namespace Fernhollow
