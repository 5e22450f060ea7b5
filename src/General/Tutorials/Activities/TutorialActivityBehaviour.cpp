/*
 * Carries an activity from `Init` through `Begin` to `Finish`, with a wait before `Start` when the
 * settings ask for one. `Init` must come first, since `Begin` reads the stored settings. Reporting
 * and ending are separate: `InvokeComplete` only tells the step, and `End` runs when `Finish` is
 * called.
 */
#include "General/Tutorials/Activities/TutorialActivityBehaviour.h"

#include <utility>

#include "Architecture/Logger/Log.h"
#include "Engine/Injection/DiContainer.h"
#include "Engine/Object/Guarded.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void TutorialActivityBehaviour::Init(const TutorialActivitySettings& settings, std::string stepName,
                                     std::function<void()> onComplete) {
    _settings = settings;
    _stepName = std::move(stepName);
    _onComplete = std::move(onComplete);
}

void TutorialActivityBehaviour::Begin() {
    if (_settings->Delay <= 0) return StartNow();
    _delayedStart = After(*this, _settings->Delay, [this] { StartNow(); });
}

void TutorialActivityBehaviour::StartNow() {
    // Set before `Start` runs, so that `Finish` still calls `End` when `Start` throws halfway.
    _started = true;
    // A step that waited for a broken activity would keep the game from being saved for good.
    if (!Guarded([this] { Start(); })) InvokeComplete();
}

void TutorialActivityBehaviour::Finish() {
    if (std::exchange(_finished, true)) return;
    // Dropped before `End`, so that nothing `End` does can report to the step.
    _onComplete = nullptr;
    if (_started) return End();
    _delayedStart.Stop();
}

void TutorialActivityBehaviour::InvokeComplete() {
    // The callback is taken out before the call, so a second report finds nothing, and the
    // callable stays alive even if it leads to `Finish`, which clears the field.
    if (const auto onComplete = std::exchange(_onComplete, nullptr)) onComplete();
}

void TutorialActivityBehaviour::Fail(const std::string& message) {
    Log::Error(message + _stepName);
    InvokeComplete();
}

TutorialActivityBehaviour::Factory::Factory(DiContainer& container) : _container(container) {}

Ref<TutorialActivityBehaviour> TutorialActivityBehaviour::Factory::Create(const TutorialActivitySettings& settings,
                                                                          std::string stepName,
                                                                          std::function<void()> onComplete) {
    const Ref<TutorialActivityBehaviour> activity =
        Cast<TutorialActivityBehaviour>(_container->Instantiate(settings.BehaviourType()));
    // The settings are null until this call, so a constructor of an activity made here must not
    // read them.
    activity->Init(settings, std::move(stepName), std::move(onComplete));
    return activity;
}

DESCRIBE(TutorialActivitySettings) {
    type.Field("Delay", &TutorialActivitySettings::Delay);
}

}  // namespace Fernhollow
