#pragma once

#include <string>
#include <vector>

#include "General/Tutorials/TutorialStep.h"

namespace Fernhollow {

class MultiEnum;
class TutorialChainSettings;

/// A lesson that has not been completed yet: its triggers, its conditions and its steps.
class TutorialChain final : public TutorialStage {
public:
    using Factory = Engine::Factory<TutorialChain, const TutorialChainSettings&>;

    TutorialChain(const TutorialChainSettings& settings, ConditionBehaviour::Factory& conditionFactory,
                  TutorialStep::Factory& stepFactory);

    const std::string& ID() const;
    const std::vector<MultiEnum>& StartTriggers() const;
    const std::vector<Ref<TutorialStep>>& Steps() const { return _steps; }
    bool IsStartTrigger(const MultiEnum& trigger) const;

private:
    const TutorialChainSettings& _settings;
    std::vector<Ref<TutorialStep>> _steps;
};

}  // namespace Fernhollow
