#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class MergeCoreManager;

/// True while something to collect lies on the board where the player can use it.
class HasCollectablesOnBoardCondition final : public ConditionBehaviour {
public:
    explicit HasCollectablesOnBoardCondition(MergeCoreManager& mergeCore) : _mergeCore(mergeCore) {}

    bool Check() const override;

private:
    MergeCoreManager& _mergeCore;
};

class HasCollectablesOnBoardConditionSettings final : public ConditionSettingsFor<HasCollectablesOnBoardCondition> {};

}  // namespace Fernhollow
