/*
 * Shows a dialog chain as chat messages and reports it as viewed on closing. SetModel must come
 * before Show, which looks the chain up by the model's ID and hands its messages to the
 * controller. The next and skip buttons work only while messages remain to be revealed. The model
 * also marks whether anything is shown: hiding clears it, after which no chain is found.
 */
#include "Game/Dialogs/DialogWindow.h"

#include "Architecture/Logger/Log.h"
#include "Core/Dialogs/DialogsManager.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/System/Time/Time.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Game/Buildings/BuildingsManager.h"
#include "Game/Dialogs/CloseOnceOnTop.h"
#include "Game/Dialogs/Messages/ChainMessages.h"
#include "Game/Dialogs/Messages/MessagesController.h"

namespace Fernhollow {

void DialogWindow::Construct(DialogsManager& dialogsManager, BuildingsManager& buildingsManager) {
    _dialogsManager = dialogsManager;
    _buildingsManager = buildingsManager;
}

void DialogWindow::WhenStarted() {
    UIWindow::WhenStarted();
    _nextMessageButton->OnClick.Add(this, &DialogWindow::HandleNextClick);
    _skipButton->OnClick.Add(this, &DialogWindow::HandleSkipClick);
    _messagesController->OnUpgradeClick.Add(this, &DialogWindow::HandleUpgradeClick);
}

void DialogWindow::SetModel(IModel* model) {
    _model = Cast<DialogWindowModel>(model);
    // A messenger model is wrapped in a dialog model with an empty building ID and no quest, so
    // the rest of the class handles one type.
    if (const auto* chainOnly = Cast<MessengerWindowModel>(model)) {
        _model = New<DialogWindowModel>(chainOnly->DialogId, "", nullptr);
    }
}

void DialogWindow::Show() {
    UIWindow::Show();
    const DialogChainData* chain = ShownChain();
    // Runs before the early returns, so a missing model or chain also switches off controls left
    // enabled by an earlier showing.
    EnableReveal(chain && chain->HasNewDialog);
    if (!_model) return;
    if (!chain) {
        Log::Error("The dialog chain {0} has not been received", _model->DialogID);
        CloseSoon();
        return;
    }
    // Unscaled, so that changes to the game's time scale don't distort the viewing time.
    _shownAt = Time::Unscaled();
    ShowHeader();
    _messagesController->Show(*ChainMessages(*chain, *_dialogsManager, _model->BuildingQuest, true));
}

void DialogWindow::HandleClose() {
    // Without a hide animation the model is gone when the base returns.
    DialogChainData* chain = ShownChain();
    UIWindow::HandleClose();
    // A window closed because its chain was missing reports nothing.
    if (!chain) return;
    _dialogsManager->ResetNewDialog(chain->ID());
    const int seconds = static_cast<int>(Time::Unscaled() - _shownAt);
    // Passes the index of the last received dialog, 2 when there are 3, and whole seconds rounded
    // down, so 12.9 becomes 12.
    _dialogsManager->OnDialogViewed.RaiseGuarded(chain->ID(), CountOf(chain->RecivedDialogs) - 1, seconds);
}

void DialogWindow::InvokeHide() {
    // First, because the base's event may open this window again with another model.
    _messagesController->Hide();
    _model = nullptr;
    UIWindow::InvokeHide();
}

DialogChainData* DialogWindow::ShownChain() const {
    return _model ? _dialogsManager->GetChainDataByID(_model->DialogID) : nullptr;
}

void DialogWindow::ShowHeader() {
    if (const Building* building = _buildingsManager->GetBuildingByID(_model->BuildingID))
        _header->SetText(building->NameWithLevel());
}

void DialogWindow::EnableReveal(bool enabled) {
    _nextMessageButton->SetInteractable(enabled);
    _skipButton->GetObject().SetActive(enabled);
}

Task<> DialogWindow::CloseSoon() {
    // The manager is still opening the window.
    co_await NextFrame();
    co_await CloseOnceOnTop(*this, _uiManager);
}

void DialogWindow::HandleNextClick() {
    // A true result from the controller ends the reveal and disables both controls.
    EnableReveal(!_messagesController->ShowNewMessage());
}

void DialogWindow::HandleSkipClick() {
    _messagesController->ShowAllMessages();
    EnableReveal(false);
}

void DialogWindow::HandleUpgradeClick() {
    // Copied because HandleClose can clear the model before TryUpgrade needs the ID.
    const std::string buildingID = _model->BuildingID;
    HandleClose();
    _buildingsManager->TryUpgrade(buildingID);
}

DESCRIBE(DialogWindow) {
    type.Field("_header", &DialogWindow::_header)
        .Field("_nextMessageButton", &DialogWindow::_nextMessageButton)
        .Field("_skipButton", &DialogWindow::_skipButton)
        .Field("_messagesController", &DialogWindow::_messagesController);
}

}  // namespace Fernhollow
