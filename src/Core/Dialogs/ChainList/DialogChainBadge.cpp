/*
 * Refreshes a badge when something happens to its chain. SetData picks the chain, and the two
 * manager events then lead to UpdateValue if their chain ID matches.
 */
#include "Core/Dialogs/ChainList/DialogChainBadge.h"

#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void DialogChainBadge::Construct(DialogsManager& dialogsManager) {
    _dialogsManager = dialogsManager;
}

void DialogChainBadge::SetData(DialogChainData& chain) {
    _chain = chain;
    UpdateValue();
}

void DialogChainBadge::Subscribe() {
    // Construct must have supplied the manager by now.
    _dialogsManager->OnNewDialogAdded.Add(this, &DialogChainBadge::HandleDialogAdded);
    _dialogsManager->OnDialogViewed.Add(this, &DialogChainBadge::HandleDialogViewed);
}

void DialogChainBadge::UnSubscribe() {
    // The manager may be absent here, for instance if Construct never ran.
    if (!_dialogsManager) return;
    _dialogsManager->OnNewDialogAdded.Remove(this, &DialogChainBadge::HandleDialogAdded);
    _dialogsManager->OnDialogViewed.Remove(this, &DialogChainBadge::HandleDialogViewed);
}

void DialogChainBadge::HandleDialogAdded(const std::string& chainID, int) {
    // Events that arrive before SetData find no chain and are ignored.
    if (_chain && _chain->ID() == chainID) UpdateValue();
}

void DialogChainBadge::HandleDialogViewed(const std::string& chainID, int dialogNumber, int) {
    HandleDialogAdded(chainID, dialogNumber);
}

DESCRIBE(DialogChainBadge) {}

}  // namespace Fernhollow
