#pragma once

#include "Architecture/IDUtils/IDBinding.h"
#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class TutorialsManager;

/// True once a chain has been completed, or skipped with completion.
class TutorialCompleteCondition final : public ConditionBehaviour {
public:
    explicit TutorialCompleteCondition(TutorialsManager& tutorials) : _tutorials(tutorials) {}

    bool Check() const override;

private:
    TutorialsManager& _tutorials;
};

class TutorialCompleteConditionSettings final : public ConditionSettingsFor<TutorialCompleteCondition> {
public:
    IDBinding TutorialChainID;
};

}  // namespace Fernhollow
