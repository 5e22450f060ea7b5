/*
 * Keeps the item it is given until the window is shown, then passes it to the controller and
 * rebuilds the layout last, so that the filled contents are measured.
 */
#include "Game/ChainInfo/MergeInfoWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Layout/Layout.h"
#include "Game/ChainInfo/MergeInfoWindowController.h"
#include "General/Entities/EntityInstance.h"
#include "General/Entities/EntityModel.h"

namespace Fernhollow {

void MergeInfoWindow::SetModel(IModel* model) {
    // Any other kind of model becomes null, on which the controller's SetData returns without
    // changing anything.
    _entity = Cast<EntityInstance>(model) || Cast<EntityModel>(model) ? model : nullptr;
}

void MergeInfoWindow::Show() {
    UIWindow::Show();
    _controller->SetData(_entity);
    Layout::RebuildNow(*_layoutRebuildTransform);
}

DESCRIBE(MergeInfoWindow) {
    type.Field("_layoutRebuildTransform", &MergeInfoWindow::_layoutRebuildTransform)
        .Field("_controller", &MergeInfoWindow::_controller);
}

}  // namespace Fernhollow
