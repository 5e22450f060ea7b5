/*
 * Narrows the model to ConfirmWindowModel before the base class sees it, so that a foreign type
 * arrives there as null.
 */
#include "Subsystem/UI/Windows/ConfirmWindow.h"

#include "Engine/Reflection/Describe.h"

namespace Fernhollow {

void ConfirmWindow::SetModel(IModel* model) {
    _model = Cast<ConfirmWindowModel>(model);
    UIWindow::SetModel(_model);
}

DESCRIBE(ConfirmWindowModel) {
    type.Field("confirmText", &ConfirmWindowModel::confirmText);
}

DESCRIBE(ConfirmWindow) {}

}  // namespace Fernhollow
