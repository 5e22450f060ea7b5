#pragma once

#include <string>
#include <vector>

#include "Engine/Injection/Factory.h"
#include "Engine/Object/Event.h"
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"
#include "General/Tutorials/TutorialStage.h"

namespace Fernhollow {

class TutorialStepSettings;

/// Runs a step's activities, and completes when as many have reported as it waits for.
class TutorialStep final : public TutorialStage {
public:
    using Factory = Engine::Factory<TutorialStep, const TutorialStepSettings&>;

    TutorialStep(const TutorialStepSettings& settings, TutorialActivityBehaviour::Factory& activityFactory,
                 ConditionBehaviour::Factory& conditionFactory);

    const std::string& Name() const;

    /// Makes the activities afresh and begins them. A completion reported meanwhile waits until all have begun.
    void StartStep();
    /// Ends the activities at once; those that have not begun never will.
    void ForceComplete();
    /// Any activity's report counts, so one that fails frees the step even if it is not waited for.
    void HandleActivityComplete();

    Event<> OnComplete;

private:
    enum class State { Idle, Beginning, Running };

    void CreateActivities();
    void HandleComplete();

    const TutorialStepSettings& _settings;
    TutorialActivityBehaviour::Factory& _activityFactory;
    std::vector<Ref<TutorialActivityBehaviour>> _activities;
    int _completeWaitersCount = 0;
    State _state = State::Idle;
};

}  // namespace Fernhollow
