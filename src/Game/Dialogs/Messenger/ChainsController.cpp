/*
 * Makes one row for each chain on Show, and destroys the rows on Hide. A row's click is passed on
 * with its chain ID. Show adds to _chains without clearing it, so a Hide belongs between two
 * showings.
 */
#include "Game/Dialogs/Messenger/ChainsController.h"

#include <utility>

#include "Core/Dialogs/ChainList/DialogChainFactory.h"
#include "Core/Dialogs/ChainList/StandartChainView.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Scrolling/ScrollView.h"

namespace Fernhollow {

void ChainsController::Construct(DialogsManager& dialogsManager, DialogChainFactory& chainFactory) {
    _dialogsManager = dialogsManager;
    _chainFactory = chainFactory;
}

void ChainsController::Show() {
    for (const auto& chain : _dialogsManager->AllChains()) {
        BaseChainView& view = _chainFactory->Create(*StandartChainTemplate, *chain, Scroll->Content());
        _chains.emplace_back(view);
        view.OnClick.Add(this, [this](const std::string& chainID) { OnChainClick(chainID); });
        view.PlayShowAnimation();
    }
}

void ChainsController::Hide() {
    // The member is emptied before the loop, so whatever a Destroy sets off finds no half-cleared
    // list.
    for (const auto& view : std::exchange(_chains, {})) {
        // The references are weak, and a row may have been destroyed already.
        if (!view) continue;
        view->OnClick.RemoveAll(this);
        view->GetObject().Destroy();
    }
}

DESCRIBE(ChainsController) {
    type.Field("Scroll", &ChainsController::Scroll)
        .Field("StandartChainTemplate", &ChainsController::StandartChainTemplate);
}

}  // namespace Fernhollow
