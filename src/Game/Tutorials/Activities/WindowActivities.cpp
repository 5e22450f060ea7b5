/*
 * Opens a window from a tutorial step, or waits for one to close. The activities that close or
 * lock windows have their code in the header and are only described here.
 */
#include "Game/Tutorials/Activities/WindowActivities.h"

#include "Engine/Reflection/Describe.h"
#include "General/Entities/EntityModel.h"
#include "Subsystem/UI/UIWindow.h"

namespace Fernhollow {

void ShowWindowActivity::Start() {
    const auto settings = GetSettings<ShowWindowActivitySettings>();
    _uiManager.Show(settings->WindowType, settings->Model.Get());
    InvokeComplete();
}

void WaitWhileWindowClosedActivity::Start() {
    // The event comes for windows of other types too, and those leave the step waiting. Only a
    // closing after Start counts: a window that is already closed by then doesn't complete the
    // step.
    _uiManager.OnWindowClosed.Add(this, [this](UIWindow& window) {
        if (window.type == GetSettings<WaitWhileWindowClosedActivitySettings>()->WindowType) InvokeComplete();
    });
}

DESCRIBE(ShowWindowActivity) {}
DESCRIBE(ShowWindowActivitySettings) {
    type.Field("WindowType", &ShowWindowActivitySettings::WindowType)
        .Field("Model", &ShowWindowActivitySettings::Model);
}

DESCRIBE(WaitWhileWindowClosedActivity) {}
DESCRIBE(WaitWhileWindowClosedActivitySettings) {
    type.Field("WindowType", &WaitWhileWindowClosedActivitySettings::WindowType);
}

DESCRIBE(CloseAllWindowOnEndActivity) {}
DESCRIBE(CloseAllWindowOnEndActivitySettings) {}
DESCRIBE(DisableShowWindowActivity) {}
DESCRIBE(DisableShowWindowActivitySettings) {}

}  // namespace Fernhollow
