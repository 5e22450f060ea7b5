/*
 * Shows an exclamation mark once there is a dialog chain, and an empty value before that. A viewed
 * dialog refreshes the badge at once, while a new one waits for the UI blockers to go.
 */
#include "Game/Badges/DialogChainsBadge.h"

#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Subsystem/UI/UIBlocker.h"

namespace Fernhollow {

void DialogChainsBadge::Construct(DialogsManager& dialogsManager, UIBlocker& uiBlocker) {
    _dialogsManager = dialogsManager;
    _uiBlocker = uiBlocker;
}

std::string DialogChainsBadge::Value() const {
    return _dialogsManager->AllChains().empty() ? "" : "!";
}

void DialogChainsBadge::Subscribe() {
    _dialogsManager->OnDialogViewed.Add(this, [this](const std::string&, int, int) { UpdateValue(); });
    _dialogsManager->OnNewDialogAdded.Add(this, [this](const std::string&, int) { UpdateOnceInputIsFree(); });
}

void DialogChainsBadge::UnSubscribe() {
    if (!_dialogsManager) return;
    _dialogsManager->OnDialogViewed.RemoveAll(this);
    _dialogsManager->OnNewDialogAdded.RemoveAll(this);
}

// Without blockers the loop is skipped and the badge updates straight away; otherwise it looks
// again every 10 ms.
Task<> DialogChainsBadge::UpdateOnceInputIsFree() {
    while (_uiBlocker->HasBlockers()) co_await Milliseconds(10);
    UpdateValue();
}

DESCRIBE(DialogChainsBadge) {}

}  // namespace Fernhollow
