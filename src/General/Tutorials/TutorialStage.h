#pragma once

#include "Subsystem/ConfigCommands/Conditions/ConditionBehaviour.h"

namespace Fernhollow {

class TutorialStageSettings;

/// The base of chains and steps, with the conditions for starting and for being passed over.
class TutorialStage : public virtual Object {
public:
    bool CanStart() const { return !_startCondition || _startCondition->Check(); }
    bool CanSkip() const { return _skipCondition && _skipCondition->Check(); }

protected:
    TutorialStage(const TutorialStageSettings& settings, ConditionBehaviour::Factory& conditionFactory);

private:
    Ref<ConditionBehaviour> _startCondition;
    Ref<ConditionBehaviour> _skipCondition;
};

}  // namespace Fernhollow
