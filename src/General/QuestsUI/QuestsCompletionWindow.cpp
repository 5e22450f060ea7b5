/*
 * Turns button clicks into events, hooked up when the window starts. Whether the main button can
 * be pressed is decided outside and handed in through `UpdateButton`, which leaves the other two
 * alone.
 */
#include "General/QuestsUI/QuestsCompletionWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"

namespace Fernhollow {

void QuestsCompletionWindow::UpdateButton(bool isActive) {
    completeButton->SetInteractable(isActive);
}

void QuestsCompletionWindow::WhenStarted() {
    UIWindow::WhenStarted();
    // The lambda raises the event at the time of the click, so listeners that join later are
    // reached too.
    completeButton->OnClick.Add(this, [this] { OnComplete(); });
    if (completeCheatButton) completeCheatButton->OnClick.Add(this, [this] { OnCompleteCheat(); });
    if (gotoMergeButton) gotoMergeButton->OnClick.Add(this, [this] { OnGotoMerge(); });
}

DESCRIBE(QuestsCompletionWindow) {
    type.Field("completeButton", &QuestsCompletionWindow::completeButton)
        .Field("gotoMergeButton", &QuestsCompletionWindow::gotoMergeButton)
        .Field("completeCheatButton", &QuestsCompletionWindow::completeCheatButton);
}

}  // namespace Fernhollow
