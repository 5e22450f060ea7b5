/*
 * Asks the UI manager for the chosen window whenever the button is clicked.
 */
#include "Subsystem/UI/Windows/ShowWindowButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void ShowWindowButton::Construct(UIManager& uiManager) {
    _uiManager = uiManager;
}

void ShowWindowButton::WhenStarted() {
    // The fields are read at the click, not here, so Construct must have supplied the manager by
    // the first click.
    button->OnClick.Add(this, [this] { _uiManager->Show(showWindow, windowOpenModel); });
}

DESCRIBE(ShowWindowButton) {
    type.Field("showWindow", &ShowWindowButton::showWindow)
        .Field("windowOpenModel", &ShowWindowButton::windowOpenModel)
        .Field("button", &ShowWindowButton::button);
}

}  // namespace Fernhollow
