/*
 * Opens the bag's window from a button and offers that button as the place to drop items.
 * `Construct` supplies the UI manager that a click uses, and `WhenWoken` connects the click.
 */
#include "Submodule/MergeInventory/Views/InventoryOpenButton.h"

#include "Engine/Reflection/Describe.h"
#include "Engine/Widgets/Controls/Button.h"
#include "Submodule/MergeInventory/InventoryManager.h"
#include "Submodule/MergeInventory/Views/InventoryWindow.h"
#include "Subsystem/UI/UIManager.h"

namespace Fernhollow {

void InventoryOpenButton::Construct(UIManager& uiManager, InventoryManager& inventoryManager) {
    _uiManager = uiManager;
    // There is only one target, and the map's button is not on screen while items are dragged.
    if (fromMerge || !inventoryManager.Target()) inventoryManager.SetTarget(&button->GetObject());
}

void InventoryOpenButton::WhenWoken() {
    button->OnClick.Add(this, &InventoryOpenButton::HandleClick);
}

void InventoryOpenButton::HandleClick() {
    // Tells the window where it was opened from, which decides the tab it starts on.
    _uiManager->Show(showWindow, New<InventoryWindow::WindowParams>(fromMerge).Get());
}

DESCRIBE(InventoryOpenButton) {
    type.Field("showWindow", &InventoryOpenButton::showWindow)
        .Field("button", &InventoryOpenButton::button)
        .Field("fromMerge", &InventoryOpenButton::fromMerge);
}

}  // namespace Fernhollow
