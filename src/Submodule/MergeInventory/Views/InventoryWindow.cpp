/*
 * Shows the bag's window: the tab that fits the place it was opened from, and the offer of another
 * slot while one is still closed. `WhenStarted` binds the views to the `InventoryModel`; the model
 * given to `SetModel` is read only for its opening parameters. The offer is renewed at the start,
 * at each `SetModel` and after each purchase.
 */
#include "Submodule/MergeInventory/Views/InventoryWindow.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Toggle.h"
#include "General/Quests/QuestElement.h"
#include "General/ResourcesUI/Prices/PriceButton.h"
#include "Submodule/MergeInventory/InventoryManager.h"
#include "Subsystem/MechanicNotifications/MechanicsStatusesManager.h"

namespace Fernhollow {

void InventoryWindow::Construct(InventoryModel& model, InventoryManager& inventoryManager,
                                MechanicsStatusesManager& mechanicsStatusesManager) {
    _model = model;
    _inventoryManager = inventoryManager;
    _mechanicsStatusesManager = mechanicsStatusesManager;
}

void InventoryWindow::WhenStarted() {
    UIWindow::WhenStarted();
    // Calls the base version by name, because the override below would take the inventory for
    // opening parameters and bind nothing.
    UIWindow::SetModel(_model.Get());
    _model->OnChanged.Add(this, &InventoryWindow::UpdateBuySlot);
    UpdateBuySlot();
}

void InventoryWindow::SetModel(IModel* model) {
    // A ticket may have come while the window was closed.
    UpdateBuySlot();

    // The bag on the board gives no parameters, and must not find the window as the map left it.
    const auto* params = Cast<WindowParams>(model);
    const bool fromMerge = !params || params->OpenFromMerge;
    // The tabs appear only once the "Tool" mechanic is opened; the right tab is still chosen below
    // without them.
    _tabs->SetActive(_mechanicsStatusesManager->GetMechanicStatus("Tool") == EMechanicStatus::Opened);
    _buttonMerge->SetActive(fromMerge);
    _buttonMap->SetActive(!fromMerge);
    // Away from the board the items tab cannot be selected, so the player stays with the tools.
    _items->SetInteractable(fromMerge);
    _tools->SetIsOn(!fromMerge);
    _items->SetIsOn(fromMerge);
}

void InventoryWindow::UpdateBuySlot() {
    const bool canGrow = _model->GetInactiveSlot() != nullptr;
    _buySlotObject->SetActive(canGrow);
    // `BuySlotPrice` still returns the last price when no slot is left, so the check has to come
    // first.
    if (!canGrow) return;
    // Keeps the offer behind the other children of its parent.
    _buySlotObject->SetAsLastSibling();
    _buyButton->Set(*_inventoryManager->BuySlotPrice());
}

DESCRIBE(InventoryWindow) {
    using Self = InventoryWindow;
    type.Field("_buySlotObject", &Self::_buySlotObject)
        .Field("_buyButton", &Self::_buyButton)
        .Field("_tabs", &Self::_tabs)
        .Field("_buttonMerge", &Self::_buttonMerge)
        .Field("_buttonMap", &Self::_buttonMap)
        .Field("_items", &Self::_items)
        .Field("_tools", &Self::_tools);
}

}  // namespace Fernhollow
