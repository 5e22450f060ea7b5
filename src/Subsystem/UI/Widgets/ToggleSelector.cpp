/*
 * Listens to each toggle of the group and moves the marker to the one switched on, while _current
 * holds the last target so that a repeat starts no new tween.
 */
#include "Subsystem/UI/Widgets/ToggleSelector.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "Engine/Widgets/Layout/Layout.h"

namespace Fernhollow {

void ToggleSelector::WhenStarted() {
    ToggleGroup::WhenStarted();
    Default->SetIsOnWithoutNotify(true);
    for (Toggle* toggle : Toggles()) toggle->OnValueChanged.Add(this, [this, toggle] { HandleToggleChange(*toggle); });
    _current = Default;
    // Flushed before the position is read, so that the marker starts where the layout has put
    // Default.
    Layout::Flush();
    Selector->SetPosition(Default->GetObject().Position());
}

void ToggleSelector::WhenDestroyed() {
    for (Toggle* toggle : Toggles()) toggle->OnValueChanged.Clear();
}

void ToggleSelector::HandleToggleChange(Toggle& toggle) {
    if (!toggle.IsOn() || _current == &toggle) return;
    _current = toggle;
    // The running tween is stopped for the jump as well, or it would go on pulling the marker
    // towards the old target.
    _move.Kill();
    const Vec2 target = toggle.GetObject().Position();
    if (TransitionTime <= 0) return Selector->SetPosition(target);
    _move = TweenPosition(*Selector, target, TransitionTime).SetEase(TransitionCurve);
}

DESCRIBE(ToggleSelector) {
    type.Field("Selector", &ToggleSelector::Selector)
        .Field("Default", &ToggleSelector::Default)
        .Field("TransitionTime", &ToggleSelector::TransitionTime)
        .Field("TransitionCurve", &ToggleSelector::TransitionCurve);
}

}  // namespace Fernhollow
