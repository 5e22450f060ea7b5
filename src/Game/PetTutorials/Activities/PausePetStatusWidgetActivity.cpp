/*
 * Holds the status widget open for one tutorial step. Start finds the widget through its target,
 * pauses its hiding and completes the step on an overlay click; End undoes both.
 */
#include "Game/PetTutorials/Activities/PausePetStatusWidgetActivity.h"

#include "Engine/Reflection/Describe.h"
#include "Game/PetWidgets/Status/PetStatusWidgetController.h"
#include "General/Tutorials/Overlay/ITutorialViewController.h"
#include "General/Tutorials/Targets/TutorialUITargetsManager.h"

namespace Fernhollow {

PausePetStatusWidgetActivity::PausePetStatusWidgetActivity(TutorialUITargetsManager& targets,
                                                           ITutorialViewController* overlay)
    : _targets(targets), _overlay(overlay) {}

void PausePetStatusWidgetActivity::Start() {
    const IUITarget* target = _targets.GetTarget(GetSettings<PausePetStatusWidgetActivitySettings>()->WidgetTarget);
    // Both checks come before the pause, so a failed start leaves nothing paused and no handler
    // added.
    if (!target || !_overlay) return Fail("Cant find target in ");
    _widget = target->GOTarget().GetComponent<PetStatusWidgetController>();
    if (!_widget) return Fail("_widget == null ");

    _widget->PauseHide();
    _overlay->OnClickPerformed.Add(this, [this] { InvokeComplete(); });
}

void PausePetStatusWidgetActivity::End() {
    // End must cope with a Start that failed, when the widget was not found, and with a widget or
    // overlay that has gone since.
    if (_widget) _widget->UnpauseHide();
    if (_overlay) _overlay->OnClickPerformed.RemoveAll(this);
}

DESCRIBE(PausePetStatusWidgetActivity) {}
DESCRIBE(PausePetStatusWidgetActivitySettings) {
    type.Field("WidgetTarget", &PausePetStatusWidgetActivitySettings::WidgetTarget);
}

}  // namespace Fernhollow
