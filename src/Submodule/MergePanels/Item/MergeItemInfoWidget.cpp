/*
 * Binds the info and the action that the manager returns for one item to two containers. SetModel
 * changes the item, and the manager's change event asks again for the same one. Both paths end in
 * two refreshes that compare the answer with the model last bound, so a repeated answer does not
 * bind the view again.
 */
#include "Submodule/MergePanels/Item/MergeItemInfoWidget.h"

#include "Core/Merge/Selection/MergeItemActionModel.h"
#include "Core/Merge/Selection/MergeItemInfoModel.h"
#include "Core/Merge/Selection/MergeItemUIInfoManager.h"
#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Layout/Layout.h"
#include "General/Entities/EntityInstance.h"
#include "Subsystem/MVVM/ViewModelContainer.h"

namespace Fernhollow {

void MergeItemInfoWidget::Construct(MergeItemUIInfoManager& infoManager) {
    _infoManager = infoManager;
}

void MergeItemInfoWidget::WhenWoken() {
    _infoManager->OnChanged.Add(this, &MergeItemInfoWidget::HandleChanged);
    _infoContainer->Init();
    _actionContainer->Init();
}

void MergeItemInfoWidget::SetModel(const Value& value) {
    auto* item = value.As<EntityInstance>();
    if (!item || item == _item) return;
    _item = item;
    // Forgetting both models makes the refreshes bind again even if the manager returns the same
    // object for the new item.
    _info = nullptr;
    _action = nullptr;
    HandleChanged();
}

void MergeItemInfoWidget::HandleChanged() {
    if (!_item) return;
    RefreshInfo();
    RefreshAction();
}

void MergeItemInfoWidget::RefreshInfo() {
    MergeItemInfoModel* info = _infoManager->GetInfo(*_item);
    if (info == _info) return;
    _info = info;
    _infoContainer->SetModel(info);
    // The new content may differ in size, so the layout is brought up to date at once.
    Layout::RebuildNow(_infoContainer->GetObject());
}

void MergeItemInfoWidget::RefreshAction() {
    MergeItemActionModel* action = _infoManager->GetAction(*_item);
    // Set before the comparison, so an action that disappears and returns as the same object
    // becomes visible again without a new binding.
    _actionContainer->GetObject().SetActive(action != nullptr);
    if (!action || action == _action) return;
    _action = action;
    _actionContainer->SetModel(action);
}

DESCRIBE(MergeItemInfoWidget) {
    type.Field("_infoContainer", &MergeItemInfoWidget::_infoContainer)
        .Field("_actionContainer", &MergeItemInfoWidget::_actionContainer);
}

}  // namespace Fernhollow
