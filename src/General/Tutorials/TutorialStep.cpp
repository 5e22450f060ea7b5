/*
 * Runs the activities of one step and decides when it is over. StartStep goes through Beginning to
 * Running, and reports lower the count of awaited activities. HandleComplete is the common way
 * out, for the last report, for a step that waits for nothing and for ForceComplete.
 */
#include "General/Tutorials/TutorialStep.h"

#include "Engine/Object/Guarded.h"
#include "Engine/Object/Lists.h"
#include "General/Tutorials/TutorialsSettings.h"

namespace Fernhollow {

TutorialStep::TutorialStep(const TutorialStepSettings& settings, TutorialActivityBehaviour::Factory& activityFactory,
                           ConditionBehaviour::Factory& conditionFactory)
    : TutorialStage(settings, conditionFactory), _settings(settings), _activityFactory(activityFactory) {}

const std::string& TutorialStep::Name() const {
    return _settings.AssetName;
}

void TutorialStep::StartStep() {
    CreateActivities();
    _state = State::Beginning;
    for (const auto& activity : Snapshot(_activities)) {
        activity->Begin();
        // ForceComplete may have ended the step from inside Begin. Going on would begin activities
        // of a finished step and set it back to Running.
        if (activity->IsFinished()) return;
    }
    _state = State::Running;
    // If two are awaited and both report during Begin, the count is already 0 and no later report
    // would end the step.
    if (_completeWaitersCount <= 0) HandleComplete();
}

void TutorialStep::CreateActivities() {
    _activities.clear();
    _completeWaitersCount = 0;
    for (const auto& settings : _settings.Activities) {
        _activities.push_back(_activityFactory.Create(*settings, Name(), [this] { HandleActivityComplete(); }));
        if (_activities.back()->RequireCompletion()) ++_completeWaitersCount;
    }
}

void TutorialStep::ForceComplete() {
    _completeWaitersCount = 0;
    HandleComplete();
}

void TutorialStep::HandleActivityComplete() {
    --_completeWaitersCount;
    // Reports from activities that are not awaited count too, so the number can fall below zero.
    if (_completeWaitersCount <= 0 && _state == State::Running) HandleComplete();
}

void TutorialStep::HandleComplete() {
    // Idle is set before the activities finish, so a report made by one of them cannot complete
    // the step twice.
    if (std::exchange(_state, State::Idle) == State::Idle) return;
    // Each gives back something that it locked, so one that fails must not stop the rest.
    for (const auto& activity : Snapshot(_activities)) Guarded([&] { activity->Finish(); });
    OnComplete();
}

}  // namespace Fernhollow
