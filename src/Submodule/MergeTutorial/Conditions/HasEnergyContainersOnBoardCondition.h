#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class MergeCoreManager;

/// True while a store of energy lies on the board where the player can use it.
class HasEnergyContainersOnBoardCondition final : public ConditionBehaviour {
public:
    explicit HasEnergyContainersOnBoardCondition(MergeCoreManager& mergeCore) : _mergeCore(mergeCore) {}

    bool Check() const override;

private:
    MergeCoreManager& _mergeCore;
};

class HasEnergyContainersOnBoardConditionSettings final
    : public ConditionSettingsFor<HasEnergyContainersOnBoardCondition> {};

}  // namespace Fernhollow
