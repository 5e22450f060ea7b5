/*
 * Steers two pages, the chain list and one chain's chat, through PageSnapper. A click in the list,
 * or the model's chain ID, leads to ShowChain and then to a slide to the second page. The
 * snapper's events set and clear _changePageInProgress, which makes clicks wait out a slide.
 */
#include "Game/Dialogs/Messenger/MessengerWindow.h"

#include "Core/Dialogs/DialogWindowModels.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Dialogs/Messages/ChainMessages.h"
#include "Game/Dialogs/Messages/MessagesController.h"
#include "Game/Dialogs/Messenger/ChainsController.h"
#include "Game/Dialogs/Messenger/PageSnapper.h"

namespace Fernhollow {

namespace {

constexpr int ChainsPage = 0;
constexpr int MessagesPage = 1;

}  // namespace

void MessengerWindow::Construct(DialogsManager& dialogsManager) {
    _dialogsManager = dialogsManager;
}

void MessengerWindow::WhenStarted() {
    UIWindow::WhenStarted();
    backButton->OnClick.Add(this, &MessengerWindow::HandleBackClick);
    ScrollSnap->OnChangeStart.Add(this, [this] { _changePageInProgress = true; });
    ScrollSnap->OnChangeEnd.Add(this, &MessengerWindow::HandleChangeEnd);
    ChainsController->OnChainClick.Add(this, &MessengerWindow::HandleChainClick);
}

void MessengerWindow::SetModel(IModel* model) {
    _model = Cast<MessengerWindowModel>(model);
}

void MessengerWindow::InvokeShow() {
    UIWindow::InvokeShow();
    if (_model) {
        TurnToMessagesSoon();
    } else {
        ChainsController->Show();
    }
}

void MessengerWindow::InvokeHide() {
    // First, because the base's event may open this window again.
    MessagesController->Hide();
    ChainsController->Hide();
    ScrollSnap->GoToPage(ChainsPage);
    // GoToPage has just raised OnChangeStart, which sets this flag. Left set, it would block the
    // clicks of the next showing.
    _changePageInProgress = false;
    _model = nullptr;
    UIWindow::InvokeHide();
}

void MessengerWindow::HandleBackClick() {
    if (_changePageInProgress) return;
    // Opened on a chain, the window never filled its list page, so going back closes it.
    const bool wasOpenedOnAChain = _model && !_model->DialogId.empty();
    if (wasOpenedOnAChain || ScrollSnap->CurrentPage() == ChainsPage) return HandleClose();
    ScrollSnap->GoToPage(ChainsPage);
}

Routine MessengerWindow::TurnToMessagesSoon() {
    co_await NextFrame();
    // The window may have been hidden during that frame, and InvokeHide clears the model.
    if (!_model) co_return;
    ShowChain(_model->DialogId);
    ScrollSnap->GoToPage(MessagesPage);
}

void MessengerWindow::HandleChangeEnd(int page) {
    _changePageInProgress = false;
    // The chat is emptied only when the slide back has ended, so it stays in view while it moves
    // out.
    if (page == ChainsPage) MessagesController->Hide();
}

void MessengerWindow::HandleChainClick(const std::string& chainID) {
    if (_changePageInProgress) return;
    ShowChain(chainID);
    ScrollSnap->GoToPage(MessagesPage);
}

void MessengerWindow::ShowChain(const std::string& chainID) {
    // Comes before the lookup, so an unknown ID leaves an empty page and not the previous chat.
    MessagesController->Hide();
    if (const DialogChainData* chain = _dialogsManager->GetChainDataByID(chainID)) {
        // With no next step and nothing to reveal, each dialog closes with a note and no entry is
        // new. MessagesController keeps the list alive by its own reference.
        MessagesController->Show(*ChainMessages(*chain, *_dialogsManager, nullptr, false));
    }
}

DESCRIBE(MessengerWindow) {
    type.Field("ScrollSnap", &MessengerWindow::ScrollSnap)
        .Field("MessagesController", &MessengerWindow::MessagesController)
        .Field("ChainsController", &MessengerWindow::ChainsController)
        .Field("backButton", &MessengerWindow::backButton);
}

}  // namespace Fernhollow
