/*
 * Switches an object on or off with a toggle, at the start and on each change.
 */
#include "Subsystem/UI/Widgets/ToggleListener.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Widgets/Controls/Toggle.h"

namespace Fernhollow {

void ToggleListener::WhenStarted() {
    Toggle->OnValueChanged.Add(this, &ToggleListener::Show);
    // Matches the object to the state the toggle already has, without waiting for a change.
    Show(Toggle->IsOn());
}

void ToggleListener::Show(bool on) {
    ManagedObject->SetActive(on);
}

DESCRIBE(ToggleListener) {
    type.Field("Toggle", &ToggleListener::Toggle).Field("ManagedObject", &ToggleListener::ManagedObject);
}

}  // namespace Fernhollow
