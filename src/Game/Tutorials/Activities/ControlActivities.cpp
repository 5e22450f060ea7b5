/*
 * Sets one control of the interface, a list's scroll position or a toggle's state, once when a
 * tutorial step starts. Each Start reads its settings, finds the target through the targets
 * manager, then the component on the target's object, and writes the value last. A miss at either
 * lookup is logged with the step's name and leaves the control as it was.
 */
#include "Game/Tutorials/Activities/ControlActivities.h"

#include "Architecture/Logger/Log.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"

namespace Fernhollow {

void ChangeScrollPositionActivity::Start() {
    const auto settings = GetSettings<ChangeScrollPositionActivitySettings>();
    // This target is a reference that may be empty, unlike the toggle's, which is held by value.
    // An empty one ends in the same error as a target that isn't found.
    const IUITarget* target = settings->Target ? _targets.GetTarget(settings->Target->Target) : nullptr;
    if (!target) return Log::Error("Cant find target scroll in {0}", _stepName);
    auto* scroll = target->GOTarget().GetComponent<ScrollView>();
    if (!scroll) return Log::Error("Cant find ScrollRect in {0}", _stepName);
    scroll->SetNormalizedPosition(settings->NormalizedPosition);
}

void SetToggleStateActivity::Start() {
    const auto settings = GetSettings<SetToggleStateActivitySettings>();
    const IUITarget* target = _targets.GetTarget(settings->Target);
    if (!target) return Log::Error("Cant find target toggle in {0}", _stepName);
    auto* toggle = target->GOTarget().GetComponent<Toggle>();
    if (!toggle) return Log::Error("Cant find Toggle in {0}", _stepName);
    toggle->SetIsOn(settings->IsOn);
}

DESCRIBE(ChangeScrollPositionActivity) {}
DESCRIBE(ChangeScrollPositionActivitySettings) {
    type.Field("Target", &ChangeScrollPositionActivitySettings::Target)
        .Field("NormalizedPosition", &ChangeScrollPositionActivitySettings::NormalizedPosition);
}

DESCRIBE(SetToggleStateActivity) {}
DESCRIBE(SetToggleStateActivitySettings) {
    type.Field("Target", &SetToggleStateActivitySettings::Target).Field("IsOn", &SetToggleStateActivitySettings::IsOn);
}

}  // namespace Fernhollow
