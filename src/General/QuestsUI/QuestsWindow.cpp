/*
 * Binds a model over the manager's live list and closes the window when a followed quest raises
 * `OnShow`. `Show` subscribes to a copy of the list, and `Hide` unsubscribes from that same copy,
 * so a quest that left the live list meanwhile is still let go.
 */
#include "General/QuestsUI/QuestsWindow.h"

#include "Engine/Reflection/Describe.h"
#include "General/QuestsUI/QuestWindowType.h"

namespace Fernhollow {

void QuestsWindow::WhenStarted() {
    UIWindow::WhenStarted();
    // The default empty category always has a list, so the pointer is never null here.
    _model = New<QuestsWindowModel>(*_questsManager->GetActiveQuests());
}

void QuestsWindow::Show() {
    UIWindow::Show();
    _followed = _model->ActiveQuests();
    for (const auto& quest : _followed) quest->OnShow.Add(this, &QuestsWindow::HandleShowQuest);
}

void QuestsWindow::Hide(bool instant) {
    UIWindow::Hide(instant);
    for (const auto& quest : _followed) quest->OnShow.Remove(this, &QuestsWindow::HandleShowQuest);
    _followed.clear();
}

void QuestsWindow::InvokeShow() {
    UIWindow::InvokeShow();
    // The qualified call goes past this class's own `SetModel`, which would bind null.
    UIWindow::SetModel(_model);
}

void QuestsWindow::HandleShowQuest() {
    _uiManager->Hide(QuestWindowType::QuestsWindow);
}

DESCRIBE(QuestsWindowModel) {
    type.Property("ActiveQuests", &QuestsWindowModel::ActiveQuests);
}

DESCRIBE(QuestsWindow) {}

}  // namespace Fernhollow
