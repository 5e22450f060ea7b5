/*
 * Builds the steps of a lesson from its settings, which must outlive it, and tells which triggers
 * may start it.
 */
#include "General/Tutorials/TutorialChain.h"

#include "Engine/Object/Lists.h"
#include "General/Tutorials/TutorialTriggerType.h"
#include "General/Tutorials/TutorialsSettings.h"

namespace Fernhollow {

TutorialChain::TutorialChain(const TutorialChainSettings& settings, ConditionBehaviour::Factory& conditionFactory,
                             TutorialStep::Factory& stepFactory)
    : TutorialStage(settings, conditionFactory), _settings(settings) {
    // The order of the settings is kept, because the TutorialsManager addresses steps by index.
    for (const auto& step : settings.Steps) _steps.push_back(stepFactory.Create(*step));
}

const std::string& TutorialChain::ID() const {
    return _settings.ID;
}

const std::vector<MultiEnum>& TutorialChain::StartTriggers() const {
    return _settings.StartTriggers;
}

bool TutorialChain::IsStartTrigger(const MultiEnum& trigger) const {
    const MultiEnum& any = TutorialTriggerType::Any;
    // Any works from both sides: offered as the trigger, it fits even a chain that lists none.
    return trigger == any || Contains(StartTriggers(), any) || Contains(StartTriggers(), trigger);
}

}  // namespace Fernhollow
