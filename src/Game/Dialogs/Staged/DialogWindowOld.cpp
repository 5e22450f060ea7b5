/*
 * Ties one showing of the window to one run of the dialog: the model must be set before InvokeShow
 * reads its ID, and InvokeHide unsubscribes so that the next showing does not close twice.
 */
#include "Game/Dialogs/Staged/DialogWindowOld.h"

#include "Core/Dialogs/DialogWindowModels.h"
#include "Engine/Async/Wait.h"
#include "Engine/Reflection/Describe.h"
#include "Game/Dialogs/CloseOnceOnTop.h"
#include "Game/Dialogs/Staged/DialogController.h"

namespace Fernhollow {

void DialogWindowOld::SetModel(IModel* model) {
    _model = Cast<MessengerWindowModel>(model);
}

void DialogWindowOld::InvokeShow() {
    UIWindow::InvokeShow();
    // Subscribed before the start, because a Show with nothing to play raises OnEnded at once.
    DialogController->OnEnded.Add(this, &DialogWindowOld::CloseSoon);
    DialogController->Show(_model ? _model->DialogId : "");
}

void DialogWindowOld::InvokeHide() {
    DialogController->Hide();
    DialogController->OnEnded.RemoveAll(this);
    _model = nullptr;
    UIWindow::InvokeHide();
}

Task<> DialogWindowOld::CloseSoon() {
    constexpr int Delay = 10;
    co_await Milliseconds(Delay);
    co_await CloseOnceOnTop(*this, _uiManager);
}

DESCRIBE(DialogWindowOld) {
    type.Field("DialogController", &DialogWindowOld::DialogController);
}

}  // namespace Fernhollow
