/*
 * Completes the step at the first dialog viewed after Start, without asking which it was.
 */
#include "Game/Tutorials/Activities/WaitWhileDialogCompletedActivity.h"

#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void WaitWhileDialogCompletedActivity::Start() {
    _dialogs.OnDialogViewed.Add(this, [this] { InvokeComplete(); });
}

void WaitWhileDialogCompletedActivity::End() {
    // The handler captures this, so it must not outlast the activity.
    _dialogs.OnDialogViewed.RemoveAll(this);
}

DESCRIBE(WaitWhileDialogCompletedActivity) {}
DESCRIBE(WaitWhileDialogCompletedActivitySettings) {}

}  // namespace Fernhollow
